#pragma once

// A prop that follows an invisible pinch shield until it has been pinched far enough.

#include <initializer_list>

#include "engine/animation/transition_set.h"
#include "engine/scene/node.h"

namespace mindloft {

/// A mark on a shield's x scale, passed strictly: below it by a squeeze, above it by a spread.
struct PinchMark {
  float scale = 1;
  bool above = true;

  bool IsPassedBy(const Node& shield) const {
    const float x = shield.LocalScale().x;
    return above ? x > scale : x < scale;
  }
};

/// Each frame until `solved`: the props take the shield's scale; the first time the shield passes the mark,
/// the shield keeps its size, `solved` is set and `payOff` plays, if there is one. True then.
bool WatchPinch(bool& solved, Node& shield, std::initializer_list<Ref<Node>> props, PinchMark mark,
                Ref<TransitionSet> payOff);

}  // namespace mindloft
