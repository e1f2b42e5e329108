#include "mechanics/drop_finales.h"

namespace mindloft {

void PlayFirstChild(Ref<Node> node) {
  if (node && node->ChildCount() > 0) Play(TransitionsOf(node->Child(0)));
}

void RunDropFinale(BaseCellManager& level, Ref<Node> finalTransition, float seconds) {
  RunFinale(level, 0, TransitionsOf(finalTransition), seconds);
}

}  // namespace mindloft
