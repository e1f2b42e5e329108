#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>

namespace mindloft {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// An axis-aligned rectangle, y up.
struct Rect {
  Vec2 min{0}, max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

/// Unclamped interpolation of numbers and vectors.
template <class T>
T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}
inline Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// The unit vector along `v`; zero for a vector without length.
template <class V>
V Normalized(V v) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : V(0);
}

/// The shortest signed turn between two angles, from -180 to 180 degrees.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.f); }

/// The rotation about z, then x, then y, in degrees.
Quat FromEuler(Vec3 degrees);
/// The angles that `FromEuler` turns into `rotation`, each in [0, 360).
Vec3 ToEuler(Quat rotation);

}  // namespace mindloft
