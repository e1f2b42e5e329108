#include "engine/core/math.h"

#include <algorithm>

namespace mindloft {

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
  // Looking straight along y, the turns about y and z are the same turn; y takes all of it.
  const bool locked = std::abs(sinX) > 0.999999f;
  Vec3 angles = glm::degrees(Vec3(std::asin(sinX),
                                  locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                                  locked ? 0 : std::atan2(m[0][1], m[1][1])));
  for (int axis = 0; axis < 3; ++axis) angles[axis] = std::fmod(angles[axis] + 360, 360.f);
  return angles;
}

}  // namespace mindloft
