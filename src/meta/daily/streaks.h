#pragma once

#include "app/mono_singleton.h"
#include "engine/platform/clock.h"

namespace mindloft {

class Label;

/// A ladder of seven days, kept in two preferences: when it was last used, and the day last rewarded.
class Streak {
 public:
  static constexpr int Length = 7;

  /// 0 while nothing is due, or else the day that is, from 1 on.
  int availableReward = 0;
  /// The day last rewarded; 0 when the ladder starts again.
  int lastReward = 0;
  DateTime now;

  void InitializeDate() { RefreshTime(); }
  void RefreshTime() { now = Clock::Now(); }

 protected:
  Streak(const char* timeKey, const char* rewardKey) : m_timeKey(timeKey), m_rewardKey(rewardKey) {}

  /// Works out what is due, from the whole days that `daysSince` counts from the stored time. A time that
  /// cannot be read counts as none.
  void Check(const std::function<long(DateTime)>& daysSince);

  const char *m_timeKey, *m_rewardKey;
};

/// The login bonus: due 24 hours after the last claim, and back at day 1 after 48.
class DailyRewards : public MonoSingleton<DailyRewards>, public Streak {
  COMPONENT(DailyRewards, MonoSingleton<DailyRewards>)

 public:
  DailyRewards();

  void InitializeTimer();
  void CheckRewards();
  void ClaimPrize();
  void Reset();

  void OnCreate() override;
};

/// The daily challenge: open once each calendar day. Starting it closes the day; only its reward box moves
/// the streak on.
class DailyChallenge : public MonoSingleton<DailyChallenge>, public Streak {
  COMPONENT(DailyChallenge, MonoSingleton<DailyChallenge>)

 public:
  DailyChallenge();

  void InitializeTimer();
  void CheckChallenge();
  /// The player starts today's challenge.
  void Claim();
  /// The streak day of the challenge that was last started, until its prize is claimed; otherwise 0.
  int StartedDay() const { return m_startedDay; }
  void ClaimPrize();
  void ResetPrize();
  void Reset();

  void OnCreate() override;

 private:
  int m_startedDay = 0;
};

/// Counts down to midnight on the map, and then opens the next challenge.
class DailyChallangeTimer : public Component {
  COMPONENT(DailyChallangeTimer, Component)
  FIELDS(timerText)

 public:
  void SetMidNight();
  void NewDailyChallage();

  /// Midnight may have passed while it was hidden, so its first update looks again.
  void OnEnable() override { midNight = {}; }
  void OnUpdate() override;

 private:
  Ref<Label> timerText;
  DateTime midNight;
};

}  // namespace mindloft
