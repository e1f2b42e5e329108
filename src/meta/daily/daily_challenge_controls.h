#pragma once

#include "engine/scene/component.h"

namespace mindloft {

class Label;
class TransitionSet;

/// Counts seconds down, in real time.
class CountDownControls : public Component {
  COMPONENT(CountDownControls, Component)
  FIELDS(countdownText, TotalTime, Interval, onComplete, intervalCallback, hurryTime, onHurry)
  HANDLERS(PlayCountDown, StopCountDown, PauseCountDown, ResumeCountDown, AddExtraTime)

 public:
  void PlayCountDown();
  /// Without `onComplete`.
  void StopCountDown() { m_counting = false; }
  void PauseCountDown() { m_paused = true; }
  void ResumeCountDown() { m_paused = false; }
  /// Starts a whole new run.
  void AddExtraTime();
  /// Despite its name, the seconds used in all runs since it was enabled.
  int GetRemainingTime() const { return TotalTime + elapsedTime - countdown; }

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override {
    StopCountDown();
    countdown = TotalTime;
  }

 private:
  void Show(int seconds);

  Ref<Label> countdownText;
  /// The ticks of one run, and the seconds between two.
  int TotalTime = 60;
  float Interval = 1;
  Event<> onComplete, intervalCallback;
  /// `onHurry` goes with every tick that leaves no more than this.
  int hurryTime = 10;
  Event<> onHurry;

  int countdown = 0, elapsedTime = 0;
  bool m_counting = false, m_paused = false;
  float m_sinceTick = 0;
};

enum class DailyState { Idle, Start, Play, Exit, Fail, Success, Hint };

/// The daily challenge's screen: the panels over the level of the day, and its countdown.
class DailyChallengeControls : public Component {
  COMPONENT(DailyChallengeControls, Component)
  FIELDS(popupPanel, hintPanel, startPanel, exitPanel, failPanel, successPanel, countDownControls,
         noThanksButtonTransitions, levelContainer, hintText, streakMarks)
  HANDLERS(OpenStartPopup, ContinuePlaying, OpenExitPopup, CancelDailyChallange, OpenHintPanel, OpenInstagram,
           OpenFailurePopup, WatchRewardedAds, ContinueToGame, OpenSuccesPopup, ResetDailyPrice)

 public:
  /// Gives the new state, then the old one.
  static Event<DailyState, DailyState>& DailyStateChanged();

  DailyState State() const { return m_state; }
  void SetState(DailyState state);

  void OpenStartPopup() { SetState(DailyState::Start); }
  void ContinuePlaying();
  void OpenExitPopup() { SetState(DailyState::Exit); }
  void CancelDailyChallange() { ContinueToGame(); }
  void OpenHintPanel();
  void OpenInstagram();
  void OpenFailurePopup();
  /// Offers a new countdown for a video.
  void WatchRewardedAds();
  /// Goes back to the map.
  void ContinueToGame();
  void OpenSuccesPopup();
  void ContinueToDailyReward();
  void ResetDailyPrice();
  int GetRemainingTime() const { return countDownControls->GetRemainingTime(); }

  void OnEnable() override;
  void OnDisable() override { DailyStateChanged().Remove(this); }

 private:
  void OnDailyStateChanged(DailyState newState, DailyState oldState);
  void OnVideoEnded(bool success, bool adLoaded);

  Ref<Node> popupPanel, hintPanel, startPanel, exitPanel, failPanel, successPanel;
  Ref<CountDownControls> countDownControls;
  Ref<TransitionSet> noThanksButtonTransitions;
  /// Inactive until the challenge starts, so that the level can be neither studied nor solved before.
  Ref<Node> levelContainer;
  Ref<Label> hintText;
  /// One for each day of the streak, shown once that day has been won.
  std::vector<Ref<Node>> streakMarks;

  DailyState m_state = DailyState::Start;
};

}  // namespace mindloft
