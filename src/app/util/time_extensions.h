#pragma once

#include <cstdint>

#include "engine/platform/clock.h"

namespace mindloft {

namespace TimeExtensions {

/// A random local time within `dayInterval` days from now, at an hour strictly between the two bounds. Throws
/// an argument error when there is no such time. `startDate` has no bearing on it.
DateTime GenerateRandomRangeDateUsingHours(DateTime startDate, int dayInterval, int hourStartInterval,
                                           int hourEndInterval);

}  // namespace TimeExtensions

namespace EpochTimeExtensions {

/// Whole seconds since the start of 1970 in UTC, cut towards zero.
int64_t ToEpochTime(DateTime dateTime);
DateTime ToDateTimeFromEpoch(int64_t seconds);

}  // namespace EpochTimeExtensions
}  // namespace mindloft
