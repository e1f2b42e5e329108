#pragma once

#include <vector>

#include "mechanics/detectors/gyro_utility.h"
#include "mechanics/detectors/shake_reply.h"

namespace mindloft {

/// Raises `onTilt` as the device comes to be held in one of `poses`, the wrong ways to hold it in a level won by
/// another, and again only once it has left them. Sensitivity as in `GyroUtility`.
class TiltReply : public PacedReply {
  COMPONENT(TiltReply, PacedReply)
  FIELDS(poses, sensitivity, onTilt)

 public:
  std::vector<DeviceOrientation> poses;
  float sensitivity = 0.5f;
  Event<> onTilt;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(!poses.empty(), "poses", "needs the wrong poses to answer");
  }
  void OnUpdate() override;

 private:
  bool m_held = false;
};

}  // namespace mindloft
