#pragma once

// A proof that is uncovered by dragging something out of the way.

#include "engine/scene/node.h"

namespace mindloft {

/// Whether the piece lies farther than `distance` from `start`, in its parent's units. If it does, its drag is
/// switched off, so that it stays out of the way.
bool PulledAway(Node& piece, Vec2 start, float distance);

}  // namespace mindloft
