#pragma once

#include "engine/content/field_check.h"
#include "engine/scene/component.h"

namespace mindloft {

/// The pace of an answer to the device's motion in a level that is not won by it: at most one answer every
/// `interval` real seconds, and no step counted.
class PacedReply : public Component {
  COMPONENT(PacedReply, Component)
  FIELDS(interval)

 public:
  float interval = 1.5f;

 protected:
  /// True when an answer may play now, which starts the pause again.
  bool AnswerNow();

 private:
  /// The real time of the last answer; none yet at first.
  double m_answeredAt = -1e9;
};

/// Raises `onShake` at each strong jolt of the device.
class ShakeReply : public PacedReply {
  COMPONENT(ShakeReply, PacedReply)
  FIELDS(threshold, onShake)

 public:
  /// In g.
  float threshold = 3.2f;
  Event<> onShake;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(threshold > 1, "threshold", "must be above the 1 g that a device at rest feels");
  }
  void OnUpdate() override;
};

}  // namespace mindloft
