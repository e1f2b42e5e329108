/*
 * Turns two stored preferences, a time and a streak day, into the day that is now due, for a login
 * bonus and a daily challenge. Both go through Streak::Check and differ in how they count days: by
 * elapsed time or by calendar date. In both, ClaimPrize stores the new day and then checks again.
 * The countdown waits for midnight and then has the game look at the challenge again.
 */
#include "meta/daily/streaks.h"

#include <fmt/format.h>

#include "app/app_constants.h"
#include "app/app_manager.h"
#include "engine/platform/preferences.h"
#include "engine/ui/label.h"
#include "play/game_manager.h"

namespace mindloft {

using std::chrono::days;

// With day 3 rewarded, a gap of 1 gives day 4 and a gap of 2 gives day 1. After day 7 a gap of 1
// also gives day 1. A gap of 0 or less leaves nothing due.
void Streak::Check(const std::function<long(DateTime)>& daysSince) {
  lastReward = Preferences::GetInt(m_rewardKey);
  availableReward = 1;
  const std::optional<DateTime> lastTime = DateTime::Parse(Preferences::GetString(m_timeKey));
  if (!lastTime) return;

  const long gap = daysSince(*lastTime);
  if (gap > 1 || (gap == 1 && (lastReward < 0 || lastReward >= Length))) lastReward = 0;
  availableReward = gap > 0 ? lastReward + 1 : 0;
}

REGISTER(DailyRewards)

DailyRewards::DailyRewards() : Streak(AppConstants::LAST_REWARD_TIME, AppConstants::LAST_DAILY_REWARD) {}

void DailyRewards::OnCreate() {
  AppManager::Pausing(PauseStep::DailyRewards).Add(this, &DailyRewards::InitializeTimer);
}

void DailyRewards::InitializeTimer() {
  InitializeDate();
  CheckRewards();
}

void DailyRewards::CheckRewards() {
  // Elapsed time is cut to whole days, so 47 hours count as 1 and 48 as 2. It is measured from
  // `now`, so InitializeDate has to run first.
  Check([this](DateTime lastRewardTime) { return std::chrono::abs(now - lastRewardTime) / days(1); });
}

void DailyRewards::ClaimPrize() {
  if (availableReward > 0) {
    Preferences::SetInt(m_rewardKey, availableReward);
    Preferences::SetString(m_timeKey, now.ToString());
    // The profile is saved at once, so this must be too.
    Preferences::Save();
  }
  CheckRewards();
}

void DailyRewards::Reset() {
  Preferences::DeleteKey(m_rewardKey);
  Preferences::DeleteKey(m_timeKey);
}

REGISTER(DailyChallenge)

DailyChallenge::DailyChallenge() : Streak(AppConstants::LAST_CHALLENGE_TIME, AppConstants::LAST_REWARD) {}

void DailyChallenge::OnCreate() {
  AppManager::Pausing(PauseStep::DailyChallenge).Add(this, &DailyChallenge::InitializeTimer);
}

void DailyChallenge::InitializeTimer() {
  InitializeDate();
  CheckChallenge();
}

void DailyChallenge::CheckChallenge() {
  // Dates are compared, not hours: from 23:50 to 00:10 is a gap of 1.
  Check([](DateTime lastChallengeTime) {
    return (Clock::Now().CalendarDay() - lastChallengeTime.ToLocal().CalendarDay()).count();
  });
}

void DailyChallenge::Claim() {
  InitializeTimer();
  if (availableReward == 0) return;
  // The rewarded day is not stored yet. With day 3 rewarded, a day 4 that is started but not
  // claimed is day 4 again tomorrow.
  m_startedDay = availableReward;
  Preferences::SetString(m_timeKey, now.ToString());
  GameManager::Instance().ActivateDailyChallangeButtons(false);
}

void DailyChallenge::ClaimPrize() {
  // The exchange clears the started day, so a second call stores nothing.
  if (m_startedDay > 0) Preferences::SetInt(m_rewardKey, std::exchange(m_startedDay, 0));
  CheckChallenge();
}

void DailyChallenge::ResetPrize() {
  availableReward = lastReward = m_startedDay = 0;
  Preferences::SetInt(m_rewardKey, 0);
}

void DailyChallenge::Reset() { Preferences::DeleteKey(m_timeKey); }

REGISTER(DailyChallangeTimer)

void DailyChallangeTimer::SetMidNight() { midNight = (Clock::Now() + days(1)).Date(); }

void DailyChallangeTimer::NewDailyChallage() {
  SetMidNight();
  GameManager::Instance().CheckDailyChallenge();
}

void DailyChallangeTimer::OnUpdate() {
  const DateTime now = Clock::Now();
  // This comes before the subtraction because it moves midNight ahead, which keeps the remainder
  // from being negative. 3661 seconds show as 1:01:01.
  if (now >= midNight) NewDailyChallage();
  const auto remain = std::chrono::floor<std::chrono::seconds>(midNight - now).count();
  timerText->SetText(fmt::format("{}:{:02}:{:02}", remain / 3600, remain / 60 % 60, remain % 60));
}

}  // namespace mindloft
