/*
 * Wraps a turn into one circle before comparing it with a pose.
 */
#include "mechanics/turned_pose.h"

#include <cmath>

namespace mindloft {

float WithinOneTurn(float degrees) {
  const float turn = std::fmod(degrees, 360.f);
  // `fmod` keeps the sign: -450 leaves -90, which becomes 270.
  return turn < 0 ? turn + 360 : turn;
}

bool TurnedPose::IsHeldBy(const Node& thing) const {
  return std::abs(WithinOneTurn(thing.Angle()) - angle) < tolerance && thing.LocalScale().x > scale;
}

}  // namespace mindloft
