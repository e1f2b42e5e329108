#pragma once

// A prop that follows an invisible pinch shield until it has been pinched far enough.

#include <initializer_list>

#include "engine/animation/transition_set.h"
#include "engine/scene/node.h"

namespace mindloft {

/// How far a pinch must go: below `scale`, or above it when it `grows`; both limits are strict.
struct PinchGoal {
  float scale = 1;
  bool grows = false;

  bool IsMetBy(const Node& shield) const {
    const float now = shield.LocalScale().x;
    return grows ? now > scale : now < scale;
  }
};

/// Each frame until `solved`: the props take the shield's scale; the first time the goal is met, the shield
/// keeps its size, `solved` is set and `payOff` plays, if there is one. True then.
bool WatchPinch(bool& solved, Node& shield, std::initializer_list<Ref<Node>> props, PinchGoal goal,
                Ref<TransitionSet> payOff);

}  // namespace mindloft
