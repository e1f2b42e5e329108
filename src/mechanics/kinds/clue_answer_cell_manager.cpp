/*
 * Provides the proof test behind CheckAnswer: the first m_clues flags must all be set.
 */
#include "mechanics/kinds/clue_answer_cell_manager.h"

#include <algorithm>

namespace mindloft {

bool FoundCluesCellManager::IsProven() const {
  return std::all_of(m_found.begin(), m_found.begin() + m_clues, [](bool found) { return found; });
}

REGISTER(ClueAnswerCellManager)
REGISTER(FoundCluesCellManager)

}  // namespace mindloft
