#pragma once

#include <cmath>
#include <functional>

#include "engine/core/math.h"

namespace mindloft::Helpers {

/// These two call `action` unless it is empty.
template <class... Params, class... Values>
void CallbackWithValue(const std::function<void(Params...)>& action, Values&&... values) {
  if (action) action(std::forward<Values>(values)...);
}
inline void Callback(const std::function<void()>& action) { CallbackWithValue(action); }

/// Cuts towards zero, to `digits` decimal places.
inline float Truncate(float value, int digits) {
  const double factor = std::pow(10.0, digits);
  return static_cast<float>(std::trunc(value * factor) / factor);
}

/// `angles` are Euler angles in degrees.
inline Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
  return FromEuler(angles) * (point - pivot) + pivot;
}

/// Turns by `angle` degrees about an axis through the origin.
inline Vec3 rotatePointAroundAxis(Vec3 point, float angle, Vec3 axis) {
  return glm::angleAxis(glm::radians(angle), Normalized(axis)) * point;
}

}  // namespace mindloft::Helpers
