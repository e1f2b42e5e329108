#pragma once

#include "engine/host.h"

namespace mindloft {

/// The way the phone is jolted, in its own axes: x from side to side, y from top to bottom.
enum class ShakeAxis { X, Y };

/// The phone that a computer lacks: it can be turned to a pose and shaken, and reads as its sensors would.
class VirtualDevice {
 public:
  static constexpr float TurnSeconds = 0.25f;
  /// One shake is one jolt, short enough to be counted once.
  static constexpr float ShakeSeconds = 0.16f;

  /// The pose that it is in or is turning to.
  DeviceOrientation Pose() const { return m_pose; }
  void TurnTo(DeviceOrientation pose);
  void Shake(ShakeAxis axis = ShakeAxis::X) {
    m_shakeAxis = axis;
    m_shakeLeft = ShakeSeconds;
  }
  /// Call after a frame, so that even a long frame feels a shake.
  void Advance(float seconds);
  Sensors Read() const;

 private:
  DeviceOrientation m_pose = DeviceOrientation::Portrait, m_formerPose = m_pose;
  Quat m_formerAttitude = Sensors().attitude;
  /// The part of the turn that is done, from 0 to 1.
  float m_turned = 1;
  float m_shakeLeft = 0;
  ShakeAxis m_shakeAxis = ShakeAxis::X;
};

/// The game's screen on a display of that shape: 1080 x 1920, grown along one side.
Vec2 GameScreenFor(Vec2 display);

}  // namespace mindloft
