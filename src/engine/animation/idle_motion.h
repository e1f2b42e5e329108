#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace mindloft {

struct Flourish;

/// Keeps its node gently alive while it is enabled. Only the picture moves, never the node itself.
class IdleMotion : public Component {
  COMPONENT(IdleMotion, Component)
  FIELDS(motion, amount, period)

 public:
  /// In lower case, as templates write them.
  enum class Kind { bob, sway, breathe, drift, twinkle, spin };

  Kind motion = Kind::bob;
  /// A factor on the motion's usual reach; a negative one spins clockwise.
  float amount = 1;
  /// Seconds per cycle; 0 for the motion's usual pace.
  float period = 0;

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { m_flourish.reset(); }

 private:
  std::shared_ptr<Flourish> m_flourish;
  float m_phase = 0, m_pixel = 1;
};
ENUM_NAMES(IdleMotion::Kind, bob, sway, breathe, drift, twinkle, spin)

}  // namespace mindloft
