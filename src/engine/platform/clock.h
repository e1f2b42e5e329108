#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace mindloft {

/// A moment, together with the offset from UTC in which its date and time of day are read. Comparing and
/// subtracting look at the moment alone. The default is the start of 1970 in UTC.
class DateTime {
 public:
  using Duration = std::chrono::milliseconds;
  using Moment = std::chrono::sys_time<Duration>;

  DateTime() = default;
  explicit DateTime(Moment moment, std::chrono::minutes offset = {}) : m_moment(moment), m_offset(offset) {}
  /// Reads what `ToString` writes; the fraction is optional, and "Z" stands for no offset. Nothing for any
  /// other text.
  static std::optional<DateTime> Parse(std::string_view text);

  /// ISO 8601 with seven fractional digits and the offset: "2025-03-09T14:05:00.2500000+08:00".
  std::string ToString() const;
  /// Since the start of 1970 in UTC.
  Duration SinceEpoch() const { return m_moment.time_since_epoch(); }
  DateTime ToUtc() const { return DateTime(m_moment); }
  /// The same moment in the device's time zone.
  DateTime ToLocal() const;

  /// The calendar day. The difference of two counts whole days, whatever their offsets.
  std::chrono::local_days CalendarDay() const { return std::chrono::floor<std::chrono::days>(WallTime()); }
  /// The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }
  Duration TimeOfDay() const { return WallTime() - CalendarDay(); }
  int Year() const;
  /// From 1 to 12.
  int Month() const;
  /// From 1 to 31.
  int Day() const;
  /// From 0 for Sunday to 6.
  int DayOfWeek() const;
  int Hour() const { return static_cast<int>(TimeOfDay() / std::chrono::hours(1)); }
  int Minute() const { return static_cast<int>(TimeOfDay() / std::chrono::minutes(1) % 60); }
  int Second() const { return static_cast<int>(TimeOfDay() / std::chrono::seconds(1) % 60); }

  DateTime operator+(Duration span) const { return DateTime(m_moment + span, m_offset); }
  DateTime operator-(Duration span) const { return *this + -span; }
  Duration operator-(DateTime earlier) const { return m_moment - earlier.m_moment; }
  bool operator==(const DateTime& other) const { return m_moment == other.m_moment; }
  auto operator<=>(const DateTime& other) const { return m_moment <=> other.m_moment; }

 private:
  std::chrono::local_time<Duration> WallTime() const {
    return std::chrono::local_time<Duration>(SinceEpoch() + m_offset);
  }

  Moment m_moment;
  std::chrono::minutes m_offset{0};
};

namespace Clock {
/// The local time by a clock that setting the device's time does not move: it takes the device's word once
/// after each boot, and from then on counts the time since, also across launches.
DateTime Now();
/// The local time as the device shows it.
DateTime DeviceNow();
}  // namespace Clock

}  // namespace mindloft
