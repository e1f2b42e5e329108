// What follows a success or a failure.

#include <fmt/format.h>

#include "app/profile_manager.h"
#include "app/util/utility_extensions.h"
#include "engine/localization/localization.h"
#include "meta/daily/daily_challenge_controls.h"
#include "play/base_cell_manager.h"
#include "play/game_manager.h"
#include "play/level_marks.h"
#include "play/win_panel_controls.h"
#include "services/addressable_extensions.h"
#include "services/analytics_manager.h"
#include "services/audio_manager.h"
#include "services/vibration.h"

namespace mindloft {

using UtilityExtensions::Print;

UserProfile& GameManager::User() { return ProfileManager::Instance().User(); }

void GameManager::UpdateUserProfile() {
  if (IsDesignScene()) return;
  // A full disk must not stop the game: the next save tries again.
  UtilityExtensions::TryOrPrint(this, [] { ProfileManager::Instance().SaveProfile(); });
}

// The result is null unless the guarded step got as far as assigning it; ShowLevelUp relies on
// that to notice a missing panel.
Ref<Node> GameManager::Spawn(const TemplateKey& source, Ref<Node> parent) {
  Ref<Node> instance;
  Guarded([&] { instance = Instantiate(Template::Load(source.key), parent); });
  return instance;
}

bool GameManager::IsPlaying() const {
  return m_state == GameState::Playing || m_state == GameState::LevelDesign;
}

// Comparing owners by address shuts out a level that has been left but still reports. The daily
// challenge needs its own flag because its state stays DailyChallange after a success, while a
// road level leaves Playing.
bool GameManager::IsBeingPlayed(const BaseCellManager& level) const {
  if (m_state == GameState::DailyChallange) return &level.Owner() == dailyChallengeGO.Get() && !isDailySolved;
  return IsPlaying() && &level.Owner() == currentLevelGO.Get();
}

void GameManager::Success(const BaseCellManager& level) {
  if (!IsBeingPlayed(level)) return Print(this, "Multiple Success!!");
  HintRewardButtonStopEvent()();
  // The level owns what follows, so that leaving it ends that too.
  if (m_state == GameState::DailyChallange) {
    // Makes a second report from the same daily level fail IsBeingPlayed.
    isDailySolved = true;
    Print(this, "Success - DailyChallange");
    RunRoutine(dailyChallengeGO, C_DailyChallengeSuccessActions());
  } else {
    SetState(GameState::Success);
    Print(this, "Success");
    RunRoutine(currentLevelGO, C_SuccessActions());
  }
  level.onSolved();
}

// Progress is recorded before the wait, so a player who leaves during the 1.5 seconds misses the
// panel but keeps the level.
Routine GameManager::C_SuccessActions() {
  ShowSuccess(levelContainer);
  RecordPassedLevel();
  co_await Seconds(1.5f);
  ShowLevelUp();
}

Routine GameManager::C_DailyChallengeSuccessActions() {
  AnalyticsManager::Instance().FirebaseTrackEvent(AppConstants::FIREBASE_DAILY_CHALLENGE_SUCCESS);
  ShowSuccess(dailyChallengeLevelContainer);
  DailyChallengeControls& screen = *dailyChallengeCanvas->Get<DailyChallengeControls>();
  screen.OpenSuccesPopup();
  // The remaining time is read before the wait below, so the pause does not count against the
  // player.
  UpdateDailyQuestionLeaderboard(screen.GetRemainingTime());
  co_await Seconds(1);
  screen.ContinueToDailyReward();
}

void GameManager::ShowSuccess(Ref<Node> parent) {
  // A failure effect may still be showing when the player succeeds right after a mistake.
  if (failureGO) failureGO->Destroy();
  successGO = Spawn(successPrefabRef, parent);
  AudioManager::Instance().PlaySFX(AppConstants::SfxSuccess);
  Vibration::Vibrate(VibrationTypes::ImpactMedium);
  AddressableExtensions::DisableAndReleaseWithDelay(successGO, 1.6f, 2);
}

// Level 0, a question off the road, changes nothing. A first pass is stored, may open the next
// level and is sent to the statistics; a replay merely moves LevelIndex on.
void GameManager::RecordPassedLevel() {
  const int level = ActiveLevel.LN;
  if (level == 0) return;
  UserProfile& user = User();
  const bool wasSkipped =
      std::erase_if(user.SkippedLevels, [&](Level other) { return other.LN == level; }) > 0;
  if (!wasSkipped) Print(this, fmt::format("Passed Level: {} Question: {}", level, ActiveLevel.LQ));

  if (!Holds(user.PassedLevels, level)) {
    user.PassedLevels.push_back(ActiveLevel);
    // A skip has opened the next level already, except at the end of the road.
    const bool opensNext = !wasSkipped || level == user.OpenedLevel;
    // With OpenedLevel at 7, passing level 7 makes it 8. If 7 had been skipped and OpenedLevel is
    // 8 already, it stays 8. The bound lets OpenedLevel end one past GameDataLastLevel, whereas
    // LevelIndex stops at it.
    if (opensNext && user.OpenedLevel <= AppConstants::GameDataLastLevel) ++user.OpenedLevel;
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.AdjustLevelEvent(level);
    analytics.AdjustTrackEventWithCallback(AppConstants::ADJUST_TOKEN_IOS_LEVEL(),
                                           AppConstants::FIREBASE_LEVEL, ThreeDigits(level));
  }
  AdvanceLevelIndex();
}

bool GameManager::Holds(const std::vector<Level>& levels, int levelNo) {
  return std::ranges::find(levels, levelNo, &Level::LN) != levels.end();
}

// Saves even when the index stays where it is, because RecordPassedLevel has changed the profile
// before calling this.
void GameManager::AdvanceLevelIndex() {
  if (User().LevelIndex < AppConstants::GameDataLastLevel) ++User().LevelIndex;
  UpdateUserProfile();
}

void GameManager::ShowLevelUp() {
  AudioManager::Instance().StopSFX();
  levelUpGO = Spawn(levelUpPanelPrefabRef, {});
  // Without the panel there would be no button to go on with, so the map takes its place.
  if (!levelUpGO) return ReturnToMap();
  SetState(GameState::LevelUp);
  WinPanelControls& panel = *levelUpGO->Get<WinPanelControls>();
  // The design scene gets the Next button alone; the rest of the panel depends on the player's
  // progress.
  if (IsDesignScene()) return panel.EnableNextButtons();
  HideGuide();

  const UserProfile& user = User();
  panel.SetLevelUpText(Localization::Translate(
      AppConstants::GameDataCongratulateQuestion + std::to_string(ActiveLevel.LQ), ""));
  // True at the front of the road: after a first pass of level 7 both are 8. After a replay of
  // level 3 LevelIndex is 4 and OpenedLevel is still 8.
  panel.LatestLevel = user.OpenedLevel == user.LevelIndex;
  panel.SetProgressBar(user.LevelIndex);
  panel.EnableButtons(user.LevelIndex);
  panel.SetBrainPointText(user.Coin);
  // RecordPassedLevel has moved LevelIndex on by now, so the level just solved is one less: 6 asks
  // for the mark of level 5.
  panel.ShowRateButtons(!LevelMark::Rated(user.LevelIndex - 1).IsSet());
  AudioManager::Instance().PlaySFX(AppConstants::SfxLevelUp);
  UpdateUserProfile();
}

// The state does not change, so the same level can still be solved. While failureGO exists,
// further failures are dropped, which keeps effects, sounds and onFailed from piling up.
void GameManager::Failure(const BaseCellManager& level) {
  if (!IsBeingPlayed(level) || failureGO) return;
  failureGO = Spawn(failurePrefabRef,
                    m_state == GameState::DailyChallange ? dailyChallengeLevelContainer : levelContainer);
  Print(this, "GameManager - Failure");
  AudioManager::Instance().PlaySFX(AppConstants::SfxFailure);
  Vibration::Vibrate(VibrationTypes::ImpactHeavy);
  AddressableExtensions::ReleaseWithDelay(failureGO, 1);
  level.onFailed();
}

}  // namespace mindloft
