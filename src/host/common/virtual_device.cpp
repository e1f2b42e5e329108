/*
 * Simulates a phone's motion sensors from two values: the part of a turn that is done and the time
 * left of a shake. TurnTo and Shake set them, Advance moves them on, and Read derives the readings
 * without changing anything.
 */
#include "host/common/virtual_device.h"

#include <algorithm>

namespace mindloft {
namespace {

constexpr float JoltStrength = 4;  // in g

Quat AttitudeOf(DeviceOrientation pose) {
  switch (pose) {
    case DeviceOrientation::PortraitUpsideDown:
      return FromEuler({90, 0, 180});
    case DeviceOrientation::LandscapeLeft:
      return FromEuler({90, 0, 90});
    case DeviceOrientation::LandscapeRight:
      return FromEuler({90, 0, -90});
    case DeviceOrientation::FaceUp:
      return FromEuler({0, 0, 0});
    case DeviceOrientation::FaceDown:
      return FromEuler({180, 0, 0});
    default:
      return FromEuler({90, 0, 0});
  }
}

}  // namespace

void VirtualDevice::TurnTo(DeviceOrientation pose) {
  if (pose == m_pose) return;
  // Read before m_pose and m_turned change, so that a turn begun midway through another starts
  // from the attitude reached so far.
  const Sensors now = Read();
  m_formerAttitude = now.attitude;
  m_formerPose = now.orientation;
  m_pose = pose;
  m_turned = 0;
}

void VirtualDevice::Advance(float seconds) {
  m_turned = std::min(1.f, m_turned + seconds / TurnSeconds);
  m_shakeLeft = std::max(0.f, m_shakeLeft - seconds);
}

Sensors VirtualDevice::Read() const {
  Sensors sensors;
  sensors.orientation = m_turned < 1 ? m_formerPose : m_pose;
  // A half turn shows no pose on its way: a key press asks for one pose, not for those in between.
  const Quat goal = AttitudeOf(m_pose);
  // The dot product of two attitudes is the cosine of half the angle between them: about 0.71 for
  // a quarter turn and 0 for a half turn, so 0.4 parts the two.
  const bool isHalfTurn = std::abs(glm::dot(m_formerAttitude, goal)) < 0.4f;
  sensors.attitude = glm::slerp(m_formerAttitude, goal, isHalfTurn ? std::floor(m_turned) : m_turned);
  sensors.acceleration = glm::inverse(sensors.attitude) * Vec3(0, 0, -1);
  if (m_shakeLeft > 0) {
    sensors.acceleration[m_shakeAxis == ShakeAxis::X ? 0 : 1] =
        m_shakeLeft > ShakeSeconds / 2 ? JoltStrength : -JoltStrength;
  }
  return sensors;
}

Vec2 GameScreenFor(Vec2 display) {
  // The larger ratio wins, so that neither side falls short: 1440 x 3200 gives max(0.75, 0.6) and
  // thus 1080 x 2400.
  return glm::round(display * std::max(1080 / display.x, 1920 / display.y));
}

}  // namespace mindloft
