#include "app/device/native.h"

#include "engine/host.h"

namespace mindloft::Native {

void Vibrate(int level) {
  Host& host = Host::Current();
  const int strength = level == 1 ? 50 : level == 2 ? 100 : 255;
  host.CallPlatform("com.mindloft.nativereceiverplugin.Vibration", "vibrate",
                    {host.CallPlatform({}, "getApplicationContext", {}), strength, 50});
}

int getSDKInt() {
  return std::get<int>(Host::Current().CallPlatform("android.os.Build$VERSION", "SDK_INT", {}));
}

bool CheckAppIsInstalled(const std::string& bundle) {
  Host& host = Host::Current();
  try {
    const PlatformValue packages = host.CallPlatform({}, "getPackageManager", {});
    Log::Info(" ********LaunchOtherApp ");
    return !std::holds_alternative<std::monostate>(host.CallPlatform(
        "android.content.pm.PackageManager", "getLaunchIntentForPackage", {packages, bundle}));
  } catch (const std::exception& error) {
    Log::Info(std::string("exception") + error.what());
    return false;
  }
}

std::string AndroidId() {
  Host& host = Host::Current();
  try {
    const PlatformValue id =
        host.CallPlatform("android.provider.Settings$Secure", "getString",
                          {host.CallPlatform({}, "getContentResolver", {}), std::string("android_id")});
    if (const auto* text = std::get_if<std::string>(&id)) return *text;
  } catch (const std::exception& error) {
    Log::Warning(error.what());
  }
  return {};
}

}  // namespace mindloft::Native
