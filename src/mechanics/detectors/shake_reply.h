#pragma once

#include "engine/content/field_check.h"
#include "engine/scene/component.h"

namespace mindloft {

/// Raises `onShake` at each strong jolt of the device, at most once every `interval` real seconds: an answer to
/// a shake in a level that is not won by one, where it counts no step.
class ShakeReply : public Component {
  COMPONENT(ShakeReply, Component)
  FIELDS(threshold, interval, onShake)

 public:
  /// In g.
  float threshold = 3.2f;
  float interval = 1.5f;
  Event<> onShake;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(threshold > 1, "threshold", "must be above the 1 g that a device at rest feels");
  }
  void OnUpdate() override;

 private:
  /// The real time of the last answer; none yet at first.
  double m_answeredAt = -1e9;
};

}  // namespace mindloft
