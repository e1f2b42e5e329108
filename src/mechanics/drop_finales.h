#pragma once

#include "mechanics/moves.h"

namespace mindloft {

/// Plays the transitions of the node's first child; nothing happens without a child or a set.
void PlayFirstChild(Ref<Node> node);

/// The short final routine of the drop levels: the pay-off of `finalTransition`, if it is there and has one,
/// and success `seconds` later.
void RunDropFinale(BaseCellManager& level, Ref<Node> finalTransition, float seconds);

}  // namespace mindloft
