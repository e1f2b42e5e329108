// The daily challenge, the lucky wheel, sharing, ratings and leaderboards.

#include <fmt/format.h>

#include "app/settings.h"
#include "app/util/transform_extensions.h"
#include "app/util/utility_extensions.h"
#include "engine/host.h"
#include "meta/brain_point_anim.h"
#include "play/base_cell_manager.h"
#include "play/game_manager.h"
#include "play/level_marks.h"
#include "services/analytics_manager.h"
#include "services/media_manager.h"
#include "services/origin_ads_rect.h"

namespace mindloft {
namespace {

using UtilityExtensions::Print;

/// The platform class that signs the player in and keeps the leaderboards.
constexpr char GameService[] = "GameService";
// Runs the extras around the levels: the daily challenge, panels that bring their own state,
// sharing, rating and score reports. Templates and panels load asynchronously, and their callbacks
// either enter the wanted state or fall back to the map. Sharing works on a separate copy of the
// active level under its own canvas, whose visibility marks a share as under way. Calls to the
// game service are reduced to a plain yes or no.
constexpr AppConstants::Configured DailyLeaderboardId{"DailyLeaderboardId"};

// True only for an answer of exactly true. If the call throws, the error is printed and the answer
// keeps its empty initial value, so a failure, a refusal and an unexpected type all read as false.
bool AskGameService(std::string_view method, const std::vector<PlatformValue>& arguments = {}) {
  PlatformValue answer;
  UtilityExtensions::TryOrPrint(
      nullptr, [&] { answer = Host::Current().CallPlatform(GameService, method, arguments); });
  return answer == PlatformValue(true);
}

}  // namespace

void GameManager::PlayDailyChallenge() {
  SetState(GameState::DailyChallange);
  // Needed when the challenge is started again from its own screen: SetState then does nothing, so
  // the previous instance has to be ended here.
  LeaveLevel(dailyChallengeGO);
  dailyChallengePrefab = {};
  isDailySolved = false;

  // Stays 0 if reading the date throws, so that case and a day without a question both lead back
  // to the map.
  int questionNo = 0;
  UtilityExtensions::TryOrPrint(this, [&] { questionNo = GetDailyQuestionNo(); });
  if (questionNo == 0) return SetState(GameState::Map);
  std::vector<int>& played = User().DailyLevels;
  // A question is listed once, when it is opened and not when it is solved. The profile is saved
  // only if the list has grown.
  if (std::ranges::find(played, questionNo) == played.end()) {
    played.push_back(questionNo);
    UpdateUserProfile();
  }

  LoadTemplateAsync(DecidePrefabType(questionNo), this, [this, questionNo](Template loaded) {
    // The template arrives later. By then the player may have left the challenge, or a second
    // request may already have filled the screen, and in either case this result is dropped.
    if (m_state != GameState::DailyChallange || dailyChallengeGO) return;
    dailyChallengePrefab = loaded;
    const Ref<Node> container =
        TransformExtensions::FindObjectWithTag(*dailyChallengeCanvas, AppConstants::TagDCLevelContainer);
    dailyChallengeGO = InstantiateLevel(loaded, container, FindQuestion(questionNo), questionNo);
    // An empty or faulty template gives no instance, and the player is sent to the map instead of
    // staying on an empty screen.
    if (!dailyChallengeGO) SetState(GameState::Map);
  });
}

// The state changes when loading ends, so the current screen stays up meanwhile. A panel that
// cannot be made leads to the map.
void GameManager::OpenPanel(const TemplateKey& source, Ref<Node> parent, GameState state) {
  InstantiateAsync(source.key, parent, this,
                   [this, state](Ref<Node> panel) { SetState(panel ? state : GameState::Map); });
}

void GameManager::ShowDailyReward(Ref<Node> parent) {
  OpenPanel(dailyRewardPrefabRef, parent, GameState::DailyReward);
  Print(this, "GameManager - Daily Reward");
}

// Due at opened levels 11, 21, 31 and so on; level 1 also leaves a remainder of 1 but is excluded
// by the lower bound. The mark keeps the wheel from being due twice for the same opened level.
bool GameManager::CheckLuckyWheel() {
  const int opened = User().OpenedLevel;
  return !IsDesignScene() && UtilityExtensions::IsHaveInternetConnection() && opened > 10 &&
         opened % 10 == 1 && !LevelMark::WheelOpened(opened).IsSet();
}

void GameManager::OpenLuckyWheel() {
  OpenPanel(luckyWheelPanelPrefabRef, {}, GameState::LuckyWheel);
  // Set as soon as the panel is requested, without waiting for it to load, so CheckLuckyWheel
  // reports false from here on for this level.
  LevelMark::WheelOpened(User().OpenedLevel).Set();
  if (const Ref<OriginAdsRect> area = OriginAdsRect::Instance()) area->EnablePushItem(false);
}

Ref<Node> GameManager::MakePhotoCopy() {
  // An active share canvas means that another share still holds it.
  if (!currentLevelPrefab || ssCanvas->IsActiveSelf()) return {};
  // Made while the canvas is hidden, so that it knows what it is before any of its hooks runs.
  const Ref<Node> copy = PrepareLevelGO(currentLevelPrefab, ssLevelContainer);
  // Returns before the canvas is shown; otherwise it would stay active and block every later
  // share.
  if (!copy) return {};
  copy->Get<BaseCellManager>()->isPhotoCopy = true;
  ssCanvas->SetActive(true);
  return copy;
}

void GameManager::ShareToSocialMedia() {
  if (const Ref<Node> copy = MakePhotoCopy())
    MediaManager::Instance().ShareToSocialMedia(ssCanvas, ssLevelContainer, copy);
}

// The first press opens the Instagram page and may pay a reward. Every later press shares a copy
// of the level.
void GameManager::ShareToInstagram() {
  HintRewardButtonStopEvent()();
  if (Settings::IsInstagramButtonFirstClicked()) {
    MediaManager& media = MediaManager::Instance();
    // Recording is tested before the copy is made, because MakePhotoCopy activates the share
    // canvas and nobody would then take over that copy.
    if (const Ref<Node> copy = media.IsRecording ? nullptr : MakePhotoCopy())
      media.ShareToInstagram(ssCanvas, ssLevelContainer, copy);
    return;
  }
  UtilityExtensions::OpenUrl(AppConstants::AppInstagramUrl());
  Settings::SetIsInstagramButtonFirstClicked(true);
  // The reward has a flag of its own, apart from the first-press flag, so it is paid once even if
  // the first press were to count again.
  if (Settings::IsInstagramRewardGiven()) return;
  AddUserCoin(AppConstants::GameDataInstagramRewardAmount);
  PlayBrainPointAnim(CoinAnimationStartPoint::INSTA);
  Settings::SetIsInstagramRewardGiven(true);
}

void GameManager::PlayBrainPointAnim(CoinAnimationStartPoint startpoint) {
  if (startpoint == CoinAnimationStartPoint::INSTA) Run(PlayBrainPointAnimCo(instaButton));
  if (startpoint == CoinAnimationStartPoint::SHARE) Run(PlayBrainPointAnimCo(sharePointStart));
  if (startpoint == CoinAnimationStartPoint::FOLLOW) Run(PlayBrainPointAnimCo(followPointStart));
}

// Sends out 15 icons, one every 0.1 seconds, so the launches take about 1.5 seconds. Each flight
// is a routine of its own that is not awaited, so several icons are in the air at once. The
// Instagram button lies in the level, so its icons use the main canvas and its counter; the other
// starting points use the settings canvas.
Routine GameManager::PlayBrainPointAnimCo(Ref<Node> startpoint) {
  const bool inLevel = startpoint == instaButton;
  for (int flown = 0; flown < 15; ++flown) {
    const Ref<Node> icon = Instantiate(brainPointObj, inLevel ? mainCanvas : settingsCanvas);
    icon->SetPosition(startpoint->Position());
    Run(Get<BrainPointAnim>()->CollectItemAnim(
        icon, inLevel ? targetPointBrains : targetPointBrainsForSettingsPanel));
    co_await Seconds(0.1f);
  }
}

void GameManager::SendThumbUpEvent() { SendThumbEvent(AppConstants::FIREBASE_LIKE); }

void GameManager::SendThumbDownEvent() { SendThumbEvent(AppConstants::FIREBASE_DISLIKE); }

void GameManager::SendThumbEvent(const std::string& verdict) {
  // The rating goes to the level before the current index: with LevelIndex at 8, level 7 is marked
  // and named in the first event. The second event carries the active question number instead.
  const int solved = User().LevelIndex - 1;
  LevelMark::Rated(solved).Set();
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  analytics.FirebaseTrackEvent(fmt::format("level_{}_{}", ThreeDigits(solved), verdict));
  analytics.FirebaseTrackEvent(verdict, AppConstants::FIREBASE_LEVEL, ActiveLevel.LQ);
}

void GameManager::UpdateLevelLeaderboard() {
  UpdateLeaderboard(User().OpenedLevel, AppConstants::LEVEL_LEADERBORD_ID_ANDROID);
}

void GameManager::UpdateDailyQuestionLeaderboard(int time) { UpdateLeaderboard(time, DailyLeaderboardId()); }

void GameManager::UpdateLeaderboard(int score, const std::string& leaderbordId) {
  // Without a signed-in player no score is sent. A failed report is printed and not tried again.
  if (!AskGameService("isAuthenticated")) return Print(this, "GPG not authenticated ...");
  // The score is widened to 64 bits to match the integer type that is passed to the platform.
  const bool reported = AskGameService("reportScore", {int64_t{score}, leaderbordId});
  Print(this, reported ? fmt::format("Reported score successfully {}", User().OpenedLevel)
                       : "Failed to report score");
}

}  // namespace mindloft
