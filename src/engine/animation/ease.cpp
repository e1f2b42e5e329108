/*
 * Shapes progress from 0 to 1 along the curve that an `Ease` names. Most curves come from one
 * slow-start function, which `Out` and `InOut` mirror, while bounce and elastic are written out
 * directly.
 */
#include "engine/animation/ease.h"

#include <numbers>

namespace mindloft {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Each family is given by its slow start.
float Quad(float t) { return t * t; }
float Sine(float t) { return 1 - std::cos(t * Pi / 2); }
float Cubic(float t) { return t * t * t; }
// Taking off 1 and dividing by 1023, which is 2^10 - 1, makes it start at 0 and end at 1.
float Expo(float t) { return (std::exp2(10 * t) - 1) / 1023; }
float Back(float t) { return t * t * (2.7f * t - 1.7f); }

// Runs the curve backwards from its far end: quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

/// A fall and three bounces, each half as long as the one before.
float Bounce(float t) {
  // The arcs span 1 + 1 + 0.5 + 0.25 = 2.75 units. At `t` 0.5, `x` is 1.375, then -0.125 from the
  // middle of the second arc, giving 1 - 0.25 + 0.0156 = 0.766.
  float x = t * 2.75f, halfWidth = 1;
  while (x > halfWidth && halfWidth > 0.125f) {
    x -= halfWidth * 1.5f;
    halfWidth /= 2;
  }
  return 1 - halfWidth * halfWidth + x * x;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // clang-format off
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InExpo: return Expo(t);
    case Ease::OutExpo: return Out(Expo, t);
    case Ease::InOutExpo: return InOut(Expo, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutBounce: return Bounce(t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * Pi * 6.5f);
  }
  // clang-format on
  return t;
}

}  // namespace mindloft
