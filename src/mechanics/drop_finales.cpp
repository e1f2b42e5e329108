/*
 * Starts the set of a node's first child, and hands a drop level's ending to `RunFinale`.
 */
#include "mechanics/drop_finales.h"

namespace mindloft {

void PlayFirstChild(Ref<Node> node) {
  if (node && node->ChildCount() > 0) Play(TransitionsOf(node->Child(0)));
}

void DropFinaleCellManager::RunFinalRoutine() {
  RunFinale(*this, 0, TransitionsOf(finalTransition), finalTransitionWaitTime);
}

REGISTER(DropFinaleCellManager)

}  // namespace mindloft
