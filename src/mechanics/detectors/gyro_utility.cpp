/*
 * Answers how the device is held from one of three sources: the accelerometer, the orientation
 * that the input reports, or angles from the gyroscope. `IsHeld` picks the source by the stored
 * method, and the queries for facing up or down go through it. Roll and tilt start in `Fetch`,
 * which turns the raw attitude into a rotation for one axis, and `TwistAbout` then keeps only the
 * turn about that axis. The method, the gyroscope flag and the roll's reference are shared through
 * `PerRun<State>`.
 */
#include "mechanics/detectors/gyro_utility.h"

#include "engine/core/per_run.h"
#include "engine/input/input.h"

namespace mindloft::GyroUtility {
namespace {

using enum DeviceOrientation;
using Method = OrientationDetectionMethod;

struct State {
  bool gyroEnabled = false;
  Method detectionMethod = Method::Acceleration;
  Quat referenceRotation{1, 0, 0, 0};
};

// The constructor takes w first, while the constants below are written x, y, z, w.
Quat Xyzw(float x, float y, float z, float w) { return {w, x, y, z}; }

/// What is left of `rotation` once the shortest swing of `axis` to its new direction is taken out.
Quat TwistAbout(Vec3 axis, Quat rotation) { return glm::inverse(Quat(axis, rotation * axis)) * rotation; }

/// Whether an angle lies within the sensitivity's window around `center`. The window about 0 wraps.
bool IsNear(float degrees, float center, float sensitivity) {
  // Sensitivity 0 allows 45 degrees either way, and 1 only the exact angle. At 0.5 the window is
  // 22.5, so a center of 90 accepts 67.5 to 112.5, and 0 accepts up to 22.5 or from 337.5.
  const float window = (1 - sensitivity) * 45;
  return center == 0 ? degrees <= window || degrees >= 360 - window : std::abs(degrees - center) <= window;
}

// Roll and tilt are tested apart, so `Portrait` and `FaceUp` can both hold at once.
bool HasAttitudeOf(DeviceOrientation pose, float sensitivity) {
  switch (pose) {
    case Portrait:
      return IsNear(GetGyroRoll(), 0, sensitivity);
    case LandscapeLeft:
      return IsNear(GetGyroRoll(), 90, sensitivity);
    case PortraitUpsideDown:
      return IsNear(GetGyroRoll(), 180, sensitivity);
    case LandscapeRight:
      return IsNear(GetGyroRoll(), 270, sensitivity);
    case FaceUp:
      return IsNear(GetGyroTilt(), 90, sensitivity);
    case FaceDown:
      return IsNear(GetGyroTilt(), 270, sensitivity);
    case Unknown:
      break;
  }
  return false;
}

}  // namespace

Method DetectionMethod() { return PerRun<State>().detectionMethod; }
void SetDetectionMethod(Method method) { PerRun<State>().detectionMethod = method; }

bool IsHeld(DeviceOrientation pose, float sensitivity) {
  if (DetectionMethod() == Method::GyroAttitude) return HasAttitudeOf(pose, sensitivity);
  const bool reported = DetectionMethod() == Method::DeviceOrientation;
  return pose != Unknown &&
         pose == (reported ? Input::Orientation() : GetOrientationFromAccelerometer(sensitivity));
}

bool IsFacedToTheSide(float sensitivity) {
  // Here a pose that cannot be named also counts as the side, since it is neither up nor down.
  if (DetectionMethod() != Method::GyroAttitude)
    return !IsFacedUpwards(sensitivity) && !IsFacedDownwards(sensitivity);
  return IsNear(GetGyroTilt(), 0, sensitivity) || IsNear(GetGyroTilt(), 180, sensitivity);
}

DeviceDirection CurrentDeviceDirection() {
  const float sensitivity = DetectionMethod() == Method::Acceleration ? 0.5f : 0;
  if (IsFacedUpwards(sensitivity)) return DeviceDirection::FaceUpwards;
  return IsFacedDownwards(sensitivity) ? DeviceDirection::FaceDownwards : DeviceDirection::FaceSide;
}

DeviceRoll CurrentDeviceRoll() {
  const auto is = [](DeviceOrientation pose) {
    return DetectionMethod() == Method::GyroAttitude ? HasAttitudeOf(pose, 0) : Input::Orientation() == pose;
  };
  if (is(LandscapeLeft)) return DeviceRoll::RolledLeft;
  if (is(PortraitUpsideDown)) return DeviceRoll::RolledUpsideDown;
  return is(LandscapeRight) ? DeviceRoll::RolledRight : DeviceRoll::NotRolled;
}

DeviceOrientation GetOrientationFromAccelerometer(float sensitivity) {
  constexpr DeviceOrientation poses[3][2] = {
      {LandscapeLeft, LandscapeRight}, {Portrait, PortraitUpsideDown}, {FaceUp, FaceDown}};
  const float threshold = sensitivity <= 0 ? 0.8f : 0.5f + 0.5f * sensitivity;
  const Vec3 pull = Input::Acceleration(), strength = glm::abs(pull);
  for (int axis = 0; axis < 3; ++axis) {
    const bool othersAreSmall = strength[(axis + 1) % 3] < 0.5f && strength[(axis + 2) % 3] < 0.5f;
    // A negative pull picks the first of the pair. With (0.1, -0.9, 0.2) and sensitivity 0, y
    // passes 0.8 and gives `Portrait`; (0.6, -0.6, 0) gives `Unknown`, as two axes are strong.
    if (othersAreSmall && strength[axis] > threshold) return poses[axis][pull[axis] > 0];
  }
  return Unknown;
}

bool HasGyroscope() { return Host::Current().ReadSensors().hasGyroscope; }
bool GyroEnabled() { return PerRun<State>().gyroEnabled; }

bool EnableGyro() { return PerRun<State>().gyroEnabled = HasGyroscope(); }

bool DisableGyro() {
  PerRun<State>().gyroEnabled = false;
  Log::Info(HasGyroscope() ? "Gyroscope disabled"
                           : "Gyroscope cannot be disabled, system does not support gyroscope.");
  return HasGyroscope();
}

// Right after this, `referenceRotation * attitude` is the same quarter turn whatever the attitude,
// and the constants for the Z axis turn that into a roll of 0. The tilt does not use the
// reference.
void ResetRotation() {
  if (HasGyroscope())
    PerRun<State>().referenceRotation = glm::inverse(Input::Attitude() * FromEuler({0, 0, 90}));
}

float GetGyroRoll() { return HasGyroscope() ? ToEuler(TwistAbout({0, 0, 1}, Fetch(DeviceAxis::Z))).z : -1; }
float GetGyroTilt() { return HasGyroscope() ? ToEuler(TwistAbout({1, 0, 0}, Fetch(DeviceAxis::X))).x : -1; }

// Sets the flag again at each reading, so `DisableGyro` lasts only until the next roll or tilt is
// read.
Quat Fetch(DeviceAxis axis) { return EnableGyro() ? ReadGyroscopeRotation(axis) : Xyzw(0, 0, 0, 1); }

Quat ReadGyroscopeRotation(DeviceAxis axis) {
  const Quat attitude = Input::Attitude();
  if (axis == DeviceAxis::X) return Xyzw(-0.5f, 0.5f, 0.5f, 0.5f) * attitude * Xyzw(1, 0, 0, 0);
  if (axis == DeviceAxis::Y) return Xyzw(0, 0, 0, 1);
  return Xyzw(0.5f, 0.5f, -0.5f, 0.5f) * (PerRun<State>().referenceRotation * attitude) * Xyzw(0, 0, 1, 0);
}

}  // namespace mindloft::GyroUtility
