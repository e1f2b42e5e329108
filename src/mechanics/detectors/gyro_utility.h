#pragma once

#include "engine/content/reflect.h"
#include "engine/host.h"

namespace mindloft {

ENUM_NAMES(DeviceOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp,
           FaceDown)

enum class OrientationDetectionMethod { DeviceOrientation, GyroAttitude, Acceleration };
enum class DeviceDirection { FaceUpwards, FaceSide, FaceDownwards };
enum class DeviceRoll { RolledLeft, NotRolled, RolledRight, RolledUpsideDown };
enum class DeviceAxis { X, Y, Z };

/// Tells how the device is held. A sensitivity runs from 0 to 1; the higher, the more exact the pose must be.
namespace GyroUtility {

/// The accelerometer, unless changed.
OrientationDetectionMethod DetectionMethod();
void SetDetectionMethod(OrientationDetectionMethod method);

/// False for `Unknown`.
bool IsHeld(DeviceOrientation pose, float sensitivity);
inline bool IsNotRolled(float sensitivity) { return IsHeld(DeviceOrientation::Portrait, sensitivity); }
inline bool IsRolledLeft(float sensitivity) { return IsHeld(DeviceOrientation::LandscapeLeft, sensitivity); }
inline bool IsRolledRight(float sensitivity) {
  return IsHeld(DeviceOrientation::LandscapeRight, sensitivity);
}
inline bool IsRolledUpsideDown(float sensitivity) {
  return IsHeld(DeviceOrientation::PortraitUpsideDown, sensitivity);
}
inline bool IsFacedUpwards(float sensitivity) { return IsHeld(DeviceOrientation::FaceUp, sensitivity); }
inline bool IsFacedDownwards(float sensitivity) { return IsHeld(DeviceOrientation::FaceDown, sensitivity); }
bool IsFacedToTheSide(float sensitivity);

DeviceDirection CurrentDeviceDirection();
DeviceRoll CurrentDeviceRoll();
DeviceOrientation GetOrientationFromAccelerometer(float sensitivity);

bool HasGyroscope();
bool GyroEnabled();
/// Both return whether there is a gyroscope.
bool EnableGyro();
bool DisableGyro();
/// Makes the present attitude the one from which the roll is measured.
void ResetRotation();
/// Degrees in [0, 360); -1 without a gyroscope.
float GetGyroRoll();
float GetGyroTilt();
/// `ReadGyroscopeRotation`, after switching the gyroscope on; no rotation when there is none.
Quat Fetch(DeviceAxis axis);
Quat ReadGyroscopeRotation(DeviceAxis axis);

}  // namespace GyroUtility
}  // namespace mindloft
