/*
 * Drives the daily challenge as a set of states beside a countdown. The buttons' methods pick a
 * state, `SetState` announces a change through the shared event, and `OnDailyStateChanged` turns
 * it into visible panels and a paused or resumed clock. A finished video adds a new run to the
 * clock, and an unfinished one leads back to the map.
 */
#include "meta/daily/daily_challenge_controls.h"

#include "app/app_constants.h"
#include "app/util/utility_extensions.h"
#include "engine/animation/transition_set.h"
#include "engine/localization/localization.h"
#include "engine/ui/label.h"
#include "meta/daily/streaks.h"
#include "meta/popup_manager.h"
#include "play/base_cell_manager.h"
#include "play/game_manager.h"
#include "services/ads_manager.h"

namespace mindloft {

REGISTER(CountDownControls)

void CountDownControls::OnEnable() {
  // Shows the full time but does not start the clock; `PlayCountDown` does that.
  elapsedTime = 0;
  Show(TotalTime);
}

void CountDownControls::PlayCountDown() {
  Show(TotalTime);
  m_counting = true;
  m_paused = false;
  m_sinceTick = 0;
}

void CountDownControls::AddExtraTime() {
  // Counts the finished run as used. With runs of 60, a new one starting at 60 gives 60 + 60 - 60
  // = 60 seconds used, and at 45 it gives 75.
  elapsedTime += TotalTime;
  PlayCountDown();
}

void CountDownControls::OnUpdate() {
  if (!m_counting || m_paused) return;
  m_sinceTick += Time::UnscaledDelta();
  // A long frame can owe several ticks: 2.5 seconds at an interval of 1 gives two and keeps 0.5.
  // `m_counting` is tested each time because a callback may stop the clock.
  while (m_counting && m_sinceTick >= Interval) {
    m_sinceTick -= Interval;
    Show(countdown - 1);
    intervalCallback();
    if (countdown <= hurryTime) onHurry();
    if (countdown > 0) continue;
    // Stops before `onComplete`, so that a handler can start a new run without having it stopped
    // here.
    StopCountDown();
    onComplete();
  }
}

void CountDownControls::Show(int seconds) {
  countdown = seconds;
  if (countdownText) countdownText->SetText(std::to_string(countdown));
}

REGISTER(DailyChallengeControls)

Event<DailyState, DailyState>& DailyChallengeControls::DailyStateChanged() {
  return PerRun<Event<DailyState, DailyState>>();
}

void DailyChallengeControls::OnEnable() {
  // Subscribes before the start popup opens, so that this screen hears its own change of state.
  DailyStateChanged().Add(this, &DailyChallengeControls::OnDailyStateChanged);
  OpenStartPopup();
  DailyChallenge& challenge = DailyChallenge::Instance();
  challenge.InitializeTimer();
  for (int day = 1; day <= std::ssize(streakMarks); ++day) {
    streakMarks[day - 1]->SetActive(day < challenge.availableReward);
  }
}

void DailyChallengeControls::SetState(DailyState state) {
  // Setting the current state again announces nothing. `m_state` is already the new one when the
  // handlers run.
  if (state != m_state) DailyStateChanged()(state, std::exchange(m_state, state));
}

void DailyChallengeControls::OnDailyStateChanged(DailyState newState, DailyState) {
  using enum DailyState;
  levelContainer->SetActive(newState != Start);
  popupPanel->SetActive(newState == Start || newState == Exit || newState == Fail || newState == Hint);
  startPanel->SetActive(newState == Start);
  exitPanel->SetActive(newState == Exit);
  failPanel->SetActive(newState == Fail);
  successPanel->SetActive(newState == Success);
  hintPanel->SetActive(newState == Hint);
  // Resuming only lifts a pause; a clock that was stopped or has run out stays still.
  if (newState == Play) countDownControls->ResumeCountDown();
  if (newState == Exit || newState == Hint) countDownControls->PauseCountDown();
  if (newState == Fail) mindloft::Play(noThanksButtonTransitions);
}

void DailyChallengeControls::ContinuePlaying() {
  // A challenge that is taken up again after midnight must not use up the new day.
  if (m_state == DailyState::Start) DailyChallenge::Instance().Claim();
  SetState(DailyState::Play);
}

void DailyChallengeControls::OpenHintPanel() {
  const Ref<BaseCellManager> level = levelContainer->GetInChildren<BaseCellManager>();
  if (m_state != DailyState::Play || !level) return;
  hintText->SetText(
      Localization::Translate(AppConstants::GameDataHintQuestion + std::to_string(level->question.No)));
  SetState(DailyState::Hint);
}

void DailyChallengeControls::OpenInstagram() {
  ContinuePlaying();
  UtilityExtensions::OpenUrl(AppConstants::AppInstagramUrl());
}

void DailyChallengeControls::OpenFailurePopup() {
  SetState(DailyState::Fail);
  AdsManager::Instance().LoadRewardedVideo();
}

void DailyChallengeControls::WatchRewardedAds() {
  if (!UtilityExtensions::IsHaveInternetConnection()) {
    return PopupManager::Instance().ShowWarningPopup(AppConstants::NetworkNotAvailableWarning);
  }
  // The screen may be gone by the time the video ends, so the callback tests its reference first.
  AdsManager::Instance().ShowRewardedVideo([screen = Ref<Self>(this)](bool success, bool adLoaded) {
    if (screen) screen->OnVideoEnded(success, adLoaded);
  });
}

void DailyChallengeControls::OnVideoEnded(bool success, bool adLoaded) {
  if (success) {
    // The screen returns to `Play` at once, and the new run begins 0.2 real seconds later.
    Run(Delayed(RealSeconds(0.2f), [this] {
      UtilityExtensions::Print(this, "Ads finished, get reward!");
      countDownControls->AddExtraTime();
    }));
    SetState(DailyState::Play);
  } else {
    UtilityExtensions::Print(this, "Ads not finished, no reward");
    PopupManager::Instance().ShowWarningPopup(AppConstants::RewardAdsNotFinished);
    ContinueToGame();
  }
  if (adLoaded) AdsManager::Instance().LoadRewardedVideo();
}

void DailyChallengeControls::ContinueToGame() {
  OpenStartPopup();
  GameManager::Instance().SetState(GameState::Map);
}

void DailyChallengeControls::OpenSuccesPopup() {
  SetState(DailyState::Success);
  // Needed because the `Success` state does not touch the clock, which could otherwise run out
  // after the win.
  countDownControls->StopCountDown();
}

void DailyChallengeControls::ContinueToDailyReward() {
  GameManager::Instance().ShowDailyReward({});
  // `Idle` hides all the panels but leaves the level active.
  SetState(DailyState::Idle);
}

void DailyChallengeControls::ResetDailyPrice() { DailyChallenge::Instance().ResetPrize(); }

}  // namespace mindloft
