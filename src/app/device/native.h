#pragma once

#include <string>

/// The game's few direct calls into the phone's platform.
namespace mindloft::Native {

/// 1 is a light impact, 2 a medium one, anything else the strongest. Throws when the platform refuses.
void Vibrate(int level);
/// The platform's API level. Throws when the platform refuses.
int getSDKInt();
bool CheckAppIsInstalled(const std::string& bundle);
/// The platform's name for this device; empty when it gives none.
std::string AndroidId();

}  // namespace mindloft::Native
