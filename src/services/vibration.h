#pragma once

namespace mindloft {

enum class VibrationTypes {
  SelectionChange,
  ImpactLight,
  ImpactMedium,
  ImpactHeavy,
  Success,
  Warning,
  Failure,
  None = 0
};

namespace Vibration {

/// Vibrates unless the player has switched that off.
void Vibrate(VibrationTypes type);
/// These two ignore the setting.
void VibrateAnd(int level);
void VibrateIos(VibrationTypes type);
bool IsHapticSupported();

}  // namespace Vibration
}  // namespace mindloft
