#pragma once

#include "mechanics/moves.h"

namespace mindloft {

/// Plays the transitions of the node's first child; nothing happens without a child or a set.
void PlayFirstChild(Ref<Node> node);

/// The base of a drop level with the short final routine: the pay-off of `finalTransition`, if it is there
/// and has one, and success `finalTransitionWaitTime` seconds later.
class DropFinaleCellManager : public BaseCellManager {
  COMPONENT(DropFinaleCellManager, BaseCellManager)
  FIELDS(finalTransition, finalTransitionWaitTime)

 public:
  Ref<Node> finalTransition;
  float finalTransitionWaitTime = 1;

 protected:
  void RunFinalRoutine();
};

}  // namespace mindloft
