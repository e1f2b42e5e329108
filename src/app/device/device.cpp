#include "app/device/device.h"

#include "engine/core/per_run.h"
#include "engine/host.h"

namespace mindloft {

namespace DetectDevice {

float DeviceDiagonalSizeInInches() {
  return glm::length(Host::Current().ScreenSize() / Host::Current().ScreenDpi());
}

DeviceType GetDeviceType() {
  const Vec2 screen = Host::Current().ScreenSize();
  const bool squat = std::max(screen.x, screen.y) < 2 * std::min(screen.x, screen.y);
  return squat && DeviceDiagonalSizeInInches() > 6.5f ? DeviceType::Tablet : DeviceType::Phone;
}

}  // namespace DetectDevice

namespace SystemHelper {
namespace {

std::string FormDeviceId() {
  try {
    std::string id = "ANR_" + Host::Current().DeviceId();
    std::erase(id, '-');
    for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return id;
  } catch (const std::exception& error) {
    Log::Error(std::string("SG Can't not get DeviceID ") + error.what());
    return "Default";
  }
}

struct Identifiers {
  std::string _deviceUniqueID = FormDeviceId(), _networkUniqueID;
};

}  // namespace

const std::string& deviceUniqueID() { return PerRun<Identifiers>()._deviceUniqueID; }

const std::string& deviceNetworkUniqueID() {
  std::string& network = PerRun<Identifiers>()._networkUniqueID;
  if (network.empty()) network = deviceUniqueID();
  return network;
}

void ChangeNetworkIdForTesting(std::string testDeviceId) {
  PerRun<Identifiers>()._networkUniqueID = std::move(testDeviceId);
}

}  // namespace SystemHelper
}  // namespace mindloft
