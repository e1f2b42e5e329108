#pragma once

#include <functional>

#include "app/mono_singleton.h"

namespace mindloft {

/// Schedules local notifications while the game is away, and cancels them when it is back.
class NotificationManager : public MonoSingleton<NotificationManager> {
  COMPONENT(NotificationManager, Component)
  HANDLERS(DailyChallangeStartedNotification, DailyChallangeReminderNotification, SundayNotification,
           TestFor135Minutes1, TestFor135Minutes3, TestFor135Minutes5)

 public:
  /// Whether the daily challenge's reward is waiting already. The game manager provides it for as long as it
  /// exists.
  std::function<bool()> dailyChallangeDone;

  /// Cancels all notifications shortly after the launch, and later reports those whose time has passed.
  void Initialize();
  /// On pause: schedules the configured list, if the setting allows.
  void SetNotificationStatus();
  void CancelAllNotification();
  void MessagesFromRemoteConfig();
  void RegisterForNotifications() {}
  void InitializeOneSignal() {}

  /// At the next noon.
  void DailyChallangeStartedNotification();
  /// At the next ten in the evening, if `dailyChallangeDone` is there and says no.
  void DailyChallangeReminderNotification();
  /// At noon of the next Sunday that is not today.
  void SundayNotification();
  void TestFor135Minutes1();
  void TestFor135Minutes3();
  void TestFor135Minutes5();

  void OnCreate() override;
};

}  // namespace mindloft
