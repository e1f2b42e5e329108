#pragma once

#include <string>

namespace mindloft {

enum class DeviceType { Phone, Tablet };

namespace DetectDevice {

float DeviceDiagonalSizeInInches();
/// A tablet is larger than 6.5 inches, and less than twice as long as it is wide.
DeviceType GetDeviceType();

}  // namespace DetectDevice

namespace SystemHelper {

/// A stable name for this device, in lower case and without hyphens; formed once in a run.
const std::string& deviceUniqueID();
/// The same, unless it has been replaced.
const std::string& deviceNetworkUniqueID();
void ChangeNetworkIdForTesting(std::string testDeviceId);

}  // namespace SystemHelper
}  // namespace mindloft
