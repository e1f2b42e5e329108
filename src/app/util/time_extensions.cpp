/*
 * Draws random device-local times inside an hour window and converts between DateTime and whole
 * epoch seconds.
 */
#include "app/util/time_extensions.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/random.h"

namespace mindloft {

DateTime TimeExtensions::GenerateRandomRangeDateUsingHours(DateTime /*startDate*/, int dayInterval,
                                                           int hourStartInterval, int hourEndInterval) {
  // Both bounds are exclusive, so 9 and 11 leave hour 10, while 9 and 10 leave none and throw.
  // Without this check the loop below would never end.
  if (dayInterval <= 0 || std::clamp(hourEndInterval, -1, 24) - std::clamp(hourStartInterval, -1, 24) < 2) {
    throw std::invalid_argument("No time lies within these days and between these hours");
  }
  const DateTime now = Clock::DeviceNow();
  Random& random = Random::Shared();
  while (true) {
    const std::chrono::days days(random.Range(0, dayInterval));
    // The minutes span a whole day so that every hour can come up.
    const DateTime drawn = now + days + std::chrono::minutes(random.Range(0, 24 * 60));
    if (hourStartInterval < drawn.Hour() && drawn.Hour() < hourEndInterval) return drawn;
  }
}

int64_t EpochTimeExtensions::ToEpochTime(DateTime dateTime) {
  return dateTime.SinceEpoch() / std::chrono::seconds(1);
}

DateTime EpochTimeExtensions::ToDateTimeFromEpoch(int64_t seconds) {
  return DateTime() + std::chrono::seconds(seconds);
}

}  // namespace mindloft
