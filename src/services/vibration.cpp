/*
 * Hands a vibration type's number to the device, with the player's setting asked only in Vibrate.
 */
#include "services/vibration.h"

#include "app/device/native.h"
#include "app/settings.h"

namespace mindloft::Vibration {

void Vibrate(VibrationTypes type) {
  if (Settings::Vibrate()) VibrateAnd(static_cast<int>(type));
}

void VibrateAnd(int level) { Native::Vibrate(level); }

void VibrateIos(VibrationTypes type) {
  VibrateAnd(static_cast<int>(IsHapticSupported() ? type : VibrationTypes::None));
}

// True from API level 26, Android 8.0, on.
bool IsHapticSupported() { return Native::getSDKInt() > 25; }

}  // namespace mindloft::Vibration
