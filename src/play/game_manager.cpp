// The game's state, and the screens that go with it.

#include "play/game_manager.h"

#include <fmt/format.h>

#include "app/app_constants.h"
#include "app/settings.h"
#include "app/util/utility_extensions.h"
#include "engine/platform/preferences.h"
#include "engine/ui/label.h"
#include "meta/brain_add_coin_panel.h"
#include "meta/daily/streaks.h"
#include "meta/map/map_level_controls.h"
#include "meta/map/my_guid_manager.h"
#include "meta/popup_manager.h"
#include "services/ads_manager.h"
#include "services/audio_manager.h"
#include "services/bridge/ad_manager.h"
#include "services/bridge/managers.h"
#include "services/custom_tj_play_game.h"
#include "services/notification_manager.h"
#include "services/origin_ads_rect.h"

namespace mindloft {
namespace {

// Keeps one current game state and turns every change of it into an event, which carries the new
// state and then the old. The manager listens to its own event from OnEnable to OnDisable, and its
// handler ends level instances that are being left, switches the screens and then requests ads.
// Starting up picks the first state: the designer scene, a first level or the map. Panels that
// load later change the state again when they arrive, so callers ask for a state and leave the
// canvases to the handler.
struct StateEvents {
  Event<GameState, GameState> changed;
};

/// A scene need not have every screen.
void Show(std::initializer_list<Ref<Node>> screens, bool shown = true) {
  for (const Ref<Node>& screen : screens) {
    if (screen) screen->SetActive(shown);
  }
}
void Hide(std::initializer_list<Ref<Node>> screens) { Show(screens, false); }

bool IsOneOf(GameState state, std::initializer_list<GameState> states) {
  return std::ranges::find(states, state) != states.end();
}

// Chooses ad work by state, and a state that appears in none of the lists asks for nothing, such
// as LevelDesign. Entering LevelUp hides the banner and loads a rewarded video and an
// interstitial, while Success loads just an interstitial and leaves the banner as it was.
void RequestAds(GameState state) {
  using enum GameState;
  AdsManager& ads = AdsManager::Instance();
  const bool hidesBanner =
      IsOneOf(state, {Map, DailyReward, LevelUp, DailyChallange, WeeklyReviews, LuckyWheel});
  if (hidesBanner) ads.HideBanner();
  if (state == Playing) ads.LoadBanner();
  if (hidesBanner || state == Playing || state == DodediDizezuz) ads.LoadRewardedVideo();
  if (IsOneOf(state, {Map, Playing, LevelUp, Success, DodediDizezuz})) ads.LoadInterstitial();
}

// DailyChallange is left out on purpose of this test's use: its instance is held in
// dailyChallengeGO and is ended by a separate check in OnGameStateChanged.
bool ShowsLevel(GameState state) {
  return IsOneOf(state, {GameState::Playing, GameState::Success, GameState::LevelDesign});
}

}  // namespace

REGISTER(GameManager)

Event<GameState, GameState>& GameManager::GameStateChanged() { return PerRun<StateEvents>().changed; }

bool GameManager::IsDesignScene() { return Scene::Name() == AppConstants::LevelDesignerScene; }

void GameManager::OnEnable() {
  GameStateChanged().Add(this, &GameManager::OnGameStateChanged);
  // The pool is read while the rest of the scene is made.
  m_questions.Start();
}

void GameManager::OnDisable() { GameStateChanged().Remove(this); }

// Announces Idle to whoever still listens. OnGameStateChanged returns at once for Idle, so tearing
// the manager down does not switch screens or request ads.
void GameManager::OnDestroy() {
  SetState(GameState::Idle);
  Super::OnDestroy();
}

void GameManager::OnStart() {
  Zq::TjManager::Instance()->TJCustomEvent("app_home_show");
  CustomTjPlayGame::Instance();  // It is on the level screen, where it cannot be found once that is hidden.
  // The designer scene stops here, so the map, the daily checks, the notification callback and the
  // audio setup below are all skipped.
  if (IsDesignScene()) return SetState(GameState::LevelDesign);
  // When the first level starts directly, the map and the daily checks are passed over, so no
  // daily panel can open on top of that level.
  if (!PlayFirstLevel()) {
    SetState(GameState::Map);
    // Comes after the Map state because the reward panel is loaded asynchronously: the map stays
    // up until the panel is there and its own state takes over.
    CheckDailyReward();
    CheckDailyChallenge();
  }
  // The callback can be called after this manager has gone, so it tests its reference first and
  // then answers true, the same answer as for a challenge that is still open.
  NotificationManager::Instance().dailyChallangeDone = [self = Ref<Self>(this)] {
    return !self || self->DailyChallangeDone();
  };
  AudioManager::Instance().Initialize();
}

// The timer has to be initialized before availableReward is read. A value of 0 means there is
// nothing to collect, and the state is then left alone.
void GameManager::CheckDailyReward() {
  DailyRewards::Instance().InitializeTimer();
  if (DailyRewards::Instance().availableReward == 0) return;
  OpenPanel({AppConstants::AddressablesDailyBonusPanelPrefab}, {}, GameState::DailyReward);
  UtilityExtensions::Print(this, "GameManager - Daily Reward");
}

// Initializes the timer first, since DailyChallangeDone reads the availableReward of the same
// object.
void GameManager::CheckDailyChallenge() {
  DailyChallenge::Instance().InitializeTimer();
  ActivateDailyChallangeButtons(DailyChallangeDone());
}

bool GameManager::DailyChallangeDone() const { return DailyChallenge::Instance().availableReward != 0; }

// Returns true if level 1 was started, which tells OnStart to leave the map alone.
bool GameManager::PlayFirstLevel() {
  if (!Settings::PlayFirstLevelEnabled() || Settings::IsFirstLevelPlayed()) return false;
  // Set before the profile is checked, so a player whose opened level is already past 1 gets false
  // now and is turned away by the flag on later starts.
  Settings::SetIsFirstLevelPlayed(true);
  if (User().OpenedLevel != 1) return false;
  // The level must be made active before GetLevel, which plays whichever level is active.
  SetActiveLevel(1);
  GetLevel();
  if (Preferences::GetInt(BrainAddCoinPanel::WelcomeGiftKey) == 0) {
    BrainAddCoinPanel::Instance().DisPlay(BrainAddCoinPanel::WelcomeGift);
  }
  return true;
}

// Setting the current state again does nothing, so listeners can rely on the two states being
// different. The field is changed before the event is raised, so a listener that reads State()
// sees the new value. Going from Map to Playing raises the event with Playing, Map.
void GameManager::SetState(GameState state) {
  if (state == m_state) return;
  const GameState previous = std::exchange(m_state, state);
  GameStateChanged()(state, previous);
}

void GameManager::OnGameStateChanged(GameState newState, GameState oldState) {
  if (newState == GameState::Idle) return;
  UtilityExtensions::Print(this,
                           fmt::format("newState: {} oldState: {}", NameOf(newState), NameOf(oldState)));
  // The level survives a move between two states that show it: Playing to Success keeps the
  // instance on screen, while Playing to Map ends it.
  if (ShowsLevel(oldState) && !ShowsLevel(newState)) LeaveActiveLevel();
  // The new state always differs from the old one, so an old state of DailyChallange means the
  // challenge is being left.
  if (oldState == GameState::DailyChallange) LeaveLevel(dailyChallengeGO);
  SwitchScreens(newState);
  RequestAds(newState);
}

// Changes just the nodes named for the state, and every other node stays as it was. A node that
// must not show in a new state therefore has to be hidden explicitly in that state's case.
void GameManager::SwitchScreens(GameState state) {
  const auto hideSideScreens = [&] { Hide({weeklyCanvas, dailyChallengeCanvas, ssCanvas}); };
  switch (state) {
    case GameState::Map:
      hideSideScreens();
      Hide({mainCanvas});
      return Show({mapContainer});
    case GameState::DailyReward:
    // Nothing is shown for these two states, because their content is a panel created separately.
    case GameState::LevelUp:
      hideSideScreens();
      return Hide({mapContainer, mainCanvas});
    case GameState::Playing:
      hideSideScreens();
      Hide({overlayPanel, mapContainer, startPanel});
      return Show({mainCanvas});
    case GameState::LevelDesign:
      Hide({overlayPanel, startPanel});
      return Show({mainCanvas});
    case GameState::DailyChallange:
      Hide({weeklyCanvas, ssCanvas, mapContainer, mainCanvas});
      return Show({dailyChallengeCanvas});
    case GameState::WeeklyReviews:
      Hide({ssCanvas, mapContainer, mainCanvas, dailyChallengeCanvas});
      return Show({weeklyCanvas});
    // The main canvas stays visible so that the solved level is still there together with the
    // overlay panel.
    case GameState::Success:
      hideSideScreens();
      Hide({mapContainer});
      return Show({mainCanvas, overlayPanel});
    // Keeps the map visible, unlike the daily reward and level-up states, which hide it.
    case GameState::LuckyWheel:
      hideSideScreens();
      Hide({overlayPanel, mainCanvas});
      return Show({mapContainer});
    case GameState::DodediDizezuz:
      hideSideScreens();
      return Hide({overlayPanel, mapContainer, mainCanvas, startPanel});
    default:
      return;
  }
}

void GameManager::ShowMap() {
  SetState(GameState::Map);
  PopupManager::Instance().ClearPopups();
  HideGuide();
}

// Differs from ShowMap in that it also tells the map's controls about the return. That step is
// skipped in the designer scene.
void GameManager::ReturnToMap() {
  SetState(GameState::Map);
  PopupManager::Instance().ClearPopups();
  if (!IsDesignScene()) MapLevelControls::Instance().ReturnToMap();
  HideGuide();
}

void GameManager::ReturnToMapFromSettings() {
  Zq::ADManager& ads = *Zq::ADManager::Instance();
  // The ad manager decides by level number whether an ad is due on leaving. The result of the ad
  // is ignored, and the map is shown without waiting for the callback.
  if (ads.IsAdBeOpenInLevel(DataConfig::game_out, ActiveLevel.LN))
    ads.OpenAd(DataConfig::game_out, [](bool) {});
  if (const Ref<OriginAdsRect> area = OriginAdsRect::Instance()) area->HideAds();
  ShowMap();
}

// Level 1 and HintGuideLevel are the levels with a guide. The scene test comes before
// MyGuidManager is asked for, so the designer scene never reaches it.
void GameManager::HideGuide() {
  const bool hasGuide = ActiveLevel.LN == 1 || ActiveLevel.LN == HintGuideLevel;
  if (hasGuide && !IsDesignScene()) MyGuidManager::Instance().Hide();
}

void GameManager::ShowWeeklyReviews() { SetState(GameState::WeeklyReviews); }

// The two buttons get opposite values, so one call always swaps them and they cannot both be left
// visible.
void GameManager::ActivateDailyChallangeButtons(bool isActive) {
  Show({dailyChallengeActiveButton}, isActive);
  Show({dailyChallengeTimerButton}, !isActive);
}

}  // namespace mindloft
