/*
 * Schedules the configured notifications when the app pauses and cancels them when it resumes.
 * Each one scheduled leaves its posting time in the preferences, which is how a later launch finds
 * out which delays have run out and reports their tokens. The daily and Sunday handlers stand
 * apart from the configured list: they turn a time of day into a delay and store nothing.
 */
#include "services/notification_manager.h"

#include "app/app_manager.h"
#include "app/settings.h"
#include "engine/host.h"
#include "engine/localization/localization.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "services/analytics_manager.h"

namespace mindloft {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using std::chrono::seconds;

constexpr char topic[] = "Mindloft";
// Both count from midnight, so time10hPoint is 22:00.
constexpr seconds time12hPoint = 12h, time10hPoint = 22h;

void Post(const std::string& text, seconds delay) {
  Host::Current().ScheduleNotification(
      {.title = topic, .body = text, .delay = delay, .smallIcon = "Message", .iconColor = {0, 0.6f, 1, 1}});
}

/// Posts the translation of `name`, at `timeOfDay` so many days from today.
void PostAt(const std::string& name, const std::string& fallback, seconds timeOfDay, days daysAhead) {
  Log::Info("Scheduling " + name);
  // At 09:00, noon today gives three hours. At 11:57 it gives three minutes, which is under the
  // limit and becomes 24 hours and three minutes.
  seconds delay = std::chrono::duration_cast<seconds>(daysAhead + timeOfDay - Clock::Now().TimeOfDay());
  // A time that has passed, or all but, means tomorrow's.
  if (delay < 5min) delay += days(1);
  Post(Localization::Translate(name, fallback), delay);
}

const std::vector<CustomLocalNotifications::Item>& ConfiguredItems() {
  return AppManager::Instance().CustomNotifications().LocalNotifications;
}

void ReportPassedItems() {
  for (const CustomLocalNotifications::Item& item : ConfiguredItems()) {
    // The delay itself is the key, so items with equal delays share one stored time.
    const std::optional<DateTime> scheduled =
        DateTime::Parse(Preferences::GetString(std::to_string(item.Time)));
    if (!scheduled) return;
    // An item of 3600 seconds posted at 10:00 counts as passed from 11:00 on. Both times come from
    // the device's clock, as in MessagesFromRemoteConfig.
    if (Clock::DeviceNow() - *scheduled >= seconds(item.Time) && !item.Token.empty()) {
      AnalyticsManager::Instance().AdjustTrackEvent(item.Token);
    }
  }
}

}  // namespace

REGISTER(NotificationManager)

void NotificationManager::OnCreate() {
  AppManager::Pausing(PauseStep::Notifications).Add(this, &NotificationManager::SetNotificationStatus);
  AppManager::Resumed().Add(this, &NotificationManager::CancelAllNotification);
}

void NotificationManager::Initialize() {
  // Cancelling leaves the stored times alone, so the later report can still read them.
  After(5, [this] { CancelAllNotification(); });
  After(10, ReportPassedItems);
}

void NotificationManager::SetNotificationStatus() {
  if (Settings::LocalNotificationsEnabled()) MessagesFromRemoteConfig();
}

void NotificationManager::CancelAllNotification() { Host::Current().CancelNotifications(); }

void NotificationManager::MessagesFromRemoteConfig() {
  try {
    for (const CustomLocalNotifications::Item& item : ConfiguredItems()) {
      Post(item.Message, seconds(item.Time));
      // Written after the posting, so an item whose posting throws keeps its earlier time. The
      // items before it stay scheduled.
      Preferences::SetString(std::to_string(item.Time), Clock::DeviceNow().ToString());
    }
  } catch (const std::exception& error) {
    Log::Warning(error.what());
  }
}

void NotificationManager::DailyChallangeStartedNotification() {
  PostAt("DailyChallangeStartedNotification", "Daily Challenge is ready! Solve me with your best time!",
         time12hPoint, days(0));
}

void NotificationManager::DailyChallangeReminderNotification() {
  // The function is empty while there is no game manager, and calling it then would throw.
  if (!dailyChallangeDone || dailyChallangeDone()) return;
  PostAt("DailyChallangeReminderNotification",
         "Last 2 Hours for Daily Challenge! Don’t forget to take your daily reward!", time10hPoint, days(0));
}

void NotificationManager::SundayNotification() {
  // Days count from Sunday as 0: Wednesday, 3, gives four days, and Sunday gives seven, never
  // none.
  PostAt("SundayNotification", "Rise’n’shine!Today is your day!", time12hPoint,
         days(7 - Clock::Now().DayOfWeek()));
}

// The tests go straight to Post, since PostAt would put off a delay of less than five minutes by a
// day.
void NotificationManager::TestFor135Minutes1() {
  Post("Test1 - Last 2 Hours for Daily Challenge! Don’t forget to take your daily reward!", 1min);
}

void NotificationManager::TestFor135Minutes3() {
  Post("Test2 - Daily Challenge is ready! Solve me with your best time!", 3min);
}

void NotificationManager::TestFor135Minutes5() { Post("Test3 - Rise’n’shine!Today is your day!", 5min); }

}  // namespace mindloft
