/*
 * Moves a node's picture in a steady cycle by rewriting one flourish at each update. Enabling
 * takes the flourish and picks a phase, updating derives the pose from the clock, and disabling
 * drops the flourish, so nothing accumulates between updates.
 */
#include "engine/animation/idle_motion.h"

#include <numbers>

#include "engine/animation/flourish.h"
#include "engine/core/random.h"

namespace mindloft {
namespace {

float UsualPeriod(IdleMotion::Kind motion) {
  switch (motion) {
    case IdleMotion::Kind::drift:
    case IdleMotion::Kind::spin:
      return 9;
    case IdleMotion::Kind::twinkle:
      return 1.7f;
    default:
      return 2.6f;
  }
}

}  // namespace

REGISTER(IdleMotion)

void IdleMotion::OnEnable() {
  m_flourish = AddFlourish(Owner());
  m_pixel = PixelLength(Owner());
  // Siblings of the same name get different seeds, so they need not move in step.
  const size_t seed = std::hash<std::string>()(Owner().Name()) + Owner().SiblingIndex();
  m_phase = Random(seed).Range(0.f, 1.f);
  OnUpdate();
}

void IdleMotion::OnUpdate() {
  const double cycles = m_phase + Time::Now() / (period > 0 ? period : UsualPeriod(motion));
  const float wave = amount * static_cast<float>(std::sin(cycles * 2 * std::numbers::pi));
  switch (motion) {
    case Kind::bob:
      *m_flourish = {.offset = {0, 10 * wave * m_pixel}};
      break;
    case Kind::sway:
      *m_flourish = {.angle = 4 * wave};
      break;
    case Kind::breathe:
      *m_flourish = {.scale = Vec2(1 + 0.03f * wave)};
      break;
    case Kind::drift:
      *m_flourish = {.offset = {28 * wave * m_pixel, 0}};
      break;
    // With `amount` 1 the opacity runs from 0.5 to 1; the `max` keeps larger amounts from going
    // below 0.
    case Kind::twinkle:
      *m_flourish = {.scale = Vec2(1 + 0.12f * wave), .opacity = std::max(0.f, 1 - 0.25f * (amount - wave))};
      break;
    // Here `amount` multiplies the speed: 2 gives two turns per period.
    case Kind::spin:
      *m_flourish = {.angle = static_cast<float>(std::fmod(cycles * amount, 1) * 360)};
      break;
  }
}

}  // namespace mindloft
