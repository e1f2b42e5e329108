// Cases that are closed only with their proof in hand, and locks that open only to their code.

#include <set>

#include "engine/content/field_check.h"
#include "engine/ui/label.h"
#include "mechanics/drops.h"
#include "mechanics/kinds/clue_answer_cell_manager.h"

namespace mindloft {

/// Two clues, each found where the scene hides it.
class Level640CellManager : public ClueAnswerCellManager {
  COMPONENT(Level640CellManager, ClueAnswerCellManager)
  HANDLERS(Clue1Found, Clue2Found)

  bool clue1 = false, clue2 = false;

  void Clue1Found() { clue1 = true; }
  void Clue2Found() { clue2 = true; }
  bool IsProven() const override { return clue1 && clue2; }
};
REGISTER(Level640CellManager)

}  // namespace mindloft
