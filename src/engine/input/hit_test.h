#pragma once

#include <vector>

#include "engine/input/pointer.h"

namespace mindloft {

/// The running pointer handlers of a node.
std::vector<Ref<PointerHandler>> PointerHandlersOf(const Node& node);
/// Like `Input::HitTest`, but blind to `ignored` and all below it.
Ref<Node> HitTestWithout(Vec2 screenPosition, const Node* ignored);
/// The outermost window around `node` that is closed or closing, or null.
Node* ClosedWindowAround(Node& node);
/// A screen position in the local space of a node under a canvas.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPosition);

}  // namespace mindloft
