#include "mechanics/kinds/clue_answer_cell_manager.h"

namespace mindloft {

REGISTER(ClueAnswerCellManager)

}  // namespace mindloft
