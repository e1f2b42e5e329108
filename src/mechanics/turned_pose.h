#pragma once

// A thing that the player turns and pinches into a pose before it is accepted.

#include "engine/scene/node.h"

namespace mindloft {

/// Degrees in [0, 360), whatever number of turns they hold.
float WithinOneTurn(float degrees);

/// A turn within `tolerance` of `angle`, and a width beyond `scale`; both limits are strict.
struct TurnedPose {
  float angle = 0, tolerance = 10, scale = 1;

  bool IsHeldBy(const Node& thing) const;
};

}  // namespace mindloft
