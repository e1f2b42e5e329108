#pragma once

// A prop that grows with a pinch by its size rather than its scale, so that its outline, and what it meets,
// grow with it while its children keep their own size.

#include "engine/scene/node.h"

namespace mindloft {

/// Gives the prop the size it had at the start, times the shield's scale along each axis.
inline void FollowSize(const Node& shield, Node& prop, Vec2 defaultSize) {
  prop.SetSize(Vec2(shield.LocalScale()) * defaultSize);
}

}  // namespace mindloft
