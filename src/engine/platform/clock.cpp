/*
 * Reads and writes moments as ISO 8601 text, and tells the time by adding the device's uptime to a
 * remembered boot time. Parsing moves a scanner from front to back; a piece that does not fit
 * leaves a mark, which is looked at once at the end. The boot time passes through the preferences
 * as text, so `Parse` must go on reading what `ToString` writes, or a stored boot time is no
 * longer recognized.
 */
#include "engine/platform/clock.h"

#include <fmt/core.h>

#include "engine/core/per_run.h"
#include "engine/host.h"
#include "engine/platform/preferences.h"

namespace mindloft {
namespace {

namespace chrono = std::chrono;

/// Takes the pieces of a date from the front of a text, and remembers whether all were as expected.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : m_rest(text) {}

  bool Take(char mark) {
    if (!m_rest.starts_with(mark)) return false;
    m_rest.remove_prefix(1);
    return true;
  }

  /// A number of exactly `digits` digits that is at most `max`, followed by `mark` if one is given.
  int Number(int digits, int max, char mark = 0) {
    int value = 0;
    for (int i = 0; i < digits; ++i) {
      // After the first mismatch no further digit is taken, so callers may go on scanning and
      // check `ReadAll` once.
      m_sound = m_sound && AtDigit();
      if (m_sound) value = value * 10 + TakeDigit();
    }
    m_sound = m_sound && value <= max && (!mark || Take(mark));
    return value;
  }

  chrono::milliseconds Fraction() {
    int value = 0;
    // The weights run 100, 10, 1 and then 0, so digits past the third are taken but add nothing:
    // "2500000" gives 200 + 50 = 250 ms.
    for (int weight = 100; AtDigit(); weight /= 10) value += TakeDigit() * weight;
    return chrono::milliseconds(value);
  }

  chrono::minutes Offset() {
    if (Take('Z')) return {};
    const bool west = Take('-');
    m_sound = m_sound && (west || Take('+'));
    // The hours need a statement of their own, as the operands of a sum have no fixed order of
    // evaluation. "-05:30" gives (5 * 60 + 30) * -1 = -330 minutes.
    const int hours = Number(2, 23, ':');
    return chrono::minutes((hours * 60 + Number(2, 59)) * (west ? -1 : 1));
  }

  bool ReadAll() const { return m_sound && m_rest.empty(); }

 private:
  bool AtDigit() const { return !m_rest.empty() && m_rest[0] >= '0' && m_rest[0] <= '9'; }
  int TakeDigit() {
    const int digit = m_rest[0] - '0';
    m_rest.remove_prefix(1);
    return digit;
  }

  std::string_view m_rest;
  bool m_sound = true;
};

/// When the device was switched on, as the first launch since then worked it out.
struct Boot {
  static constexpr std::string_view IdKey = "Clock.BootId", TimeKey = "Clock.BootTime";

  Boot() {
    const Host& host = Host::Current();
    const std::optional<DateTime> stored = DateTime::Parse(Preferences::GetString(TimeKey));
    const bool sameBoot = stored && Preferences::GetString(IdKey) == host.BootId();
    // With the clock at 12:00 after two hours of uptime, the boot was at 10:00. Later launches of
    // the same boot keep the stored value, even if the clock has been set since.
    time = sameBoot ? *stored : DateTime(host.DeviceTime() - host.Uptime());
    Preferences::SetString(IdKey, host.BootId());
    Preferences::SetString(TimeKey, time.ToString());
  }

  DateTime time;
};

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scanner(text);
  const chrono::year year(scanner.Number(4, 9999, '-'));
  const chrono::month month(scanner.Number(2, 12, '-'));
  const chrono::day day(scanner.Number(2, 31, 'T'));
  Duration time = chrono::hours(scanner.Number(2, 23, ':'));
  time += chrono::minutes(scanner.Number(2, 59, ':'));
  time += chrono::seconds(scanner.Number(2, 59));
  if (scanner.Take('.')) time += scanner.Fraction();
  const chrono::minutes offset = scanner.Offset();

  const chrono::year_month_day date(year, month, day);
  // Day 31 passes the scanner in any month; `ok` refuses those that the month lacks, such as 31
  // April.
  if (!scanner.ReadAll() || !date.ok()) return std::nullopt;
  // The text holds local time, so the offset is taken off: 14:05 at +08:00 is 06:05 in UTC.
  return DateTime(chrono::sys_days(date) + time - offset, offset);
}

std::string DateTime::ToString() const {
  const auto offset = chrono::abs(m_offset).count();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}0000{}{:02}:{:02}", Year(), Month(), Day(),
                     Hour(), Minute(), Second(), TimeOfDay().count() % 1000, m_offset.count() < 0 ? '-' : '+',
                     offset / 60, offset % 60);
}

DateTime DateTime::ToLocal() const {
  return DateTime(m_moment, chrono::duration_cast<chrono::minutes>(Host::Current().UtcOffset()));
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(CalendarDay()).year()); }
int DateTime::Month() const { return static_cast<unsigned>(chrono::year_month_day(CalendarDay()).month()); }
int DateTime::Day() const { return static_cast<unsigned>(chrono::year_month_day(CalendarDay()).day()); }
int DateTime::DayOfWeek() const { return chrono::weekday(CalendarDay()).c_encoding(); }

DateTime Clock::Now() { return (PerRun<Boot>().time + Host::Current().Uptime()).ToLocal(); }
DateTime Clock::DeviceNow() { return DateTime(Host::Current().DeviceTime()).ToLocal(); }

}  // namespace mindloft
