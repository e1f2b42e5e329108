#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/mono_singleton.h"
#include "app/user_profile.h"
#include "engine/content/template.h"
#include "engine/core/read_ahead.h"
#include "play/game_state.h"
#include "play/question.h"

namespace mindloft {

class BaseCellManager;
class Label;

/// The button from which rewarded brain points fly to the counter.
enum class CoinAnimationStartPoint { INSTA, SHARE, FOLLOW };

/// Runs the main scene: which screen shows, which level is loaded, and what solving, hints and skips do to
/// the profile. Each group of operations below has a source file of its own.
class GameManager : public MonoSingleton<GameManager> {
  COMPONENT(GameManager, MonoSingleton<GameManager>)
  FIELDS(mainCanvas, settingsCanvas, levelContainer, ssCanvas, ssLevelContainer, dailyChallengeCanvas,
         dailyChallengeLevelContainer, dailyChallengeActiveButton, dailyChallengeTimerButton, startPanel,
         overlayPanel, mapContainer, weeklyCanvas, levelNumberText, coinText, hintText, skipText,
         failurePrefabRef, lookHintFirstPrefabRef, successPrefabRef, levelUpPanelPrefabRef,
         dailyRewardPrefabRef, luckyWheelPanelPrefabRef, brainPointObj, instaButton, sharePointStart,
         followPointStart, targetPointBrainsForSettingsPanel, targetPointBrains)
  HANDLERS(SetState, ReturnToMap, ReturnToMapFromSettings, ShowWeeklyReviews, SetActiveLevel,
           SetActiveQuestion, OpenQuestion, GetLevel, PlayDodediDizezuzLevel, ShowHint, SkipToNextLevel,
           WatchRewarded, WatchHintRewardedAdsBySideButton, PlayDailyChallenge, ShareToInstagram,
           UpdateLevelLeaderboard, ShowLeaderboard)

 public:
  // Screens: game_manager.cpp

  /// Gives the new state, then the old one.
  static Event<GameState, GameState>& GameStateChanged();

  GameState State() const { return m_state; }
  void SetState(GameState state);
  /// Goes back to the map and lets it lead on to the next level.
  void ReturnToMap();
  void ReturnToMapFromSettings();
  void ShowWeeklyReviews();
  void ActivateDailyChallangeButtons(bool isActive);
  /// Shows the challenge's button if today's is open, and the countdown to the next if not.
  void CheckDailyChallenge();

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Questions: game_manager_questions.cpp

  /// The road's questions; level 1 is the first.
  const std::vector<Question>& Questions();
  const std::vector<DailyQuestion>& DailyQuestions();
  /// The fall-back question for a level that the road does not have.
  int GetQuestionNoFromPool(int levelNo);
  /// 0 when today has none. Throws for a date that cannot be read.
  int GetDailyQuestionNo();
  /// The content key of a question's template.
  std::string DecidePrefabType(int questionNumber);

  // Loading levels: game_manager_loading.cpp

  Level ActiveLevel;
  Question CurrentQuestion;

  /// Makes a level the active one and starts to load it; it does not run before `GetLevel`.
  Level SetActiveLevel(int levelNo);
  /// The same by question number. Off the road the level number is 0, and solving it books nothing.
  Level SetActiveQuestion(int questionNo);
  /// Plays the active level as soon as it is loaded.
  void GetLevel();
  /// Plays any question from its start, whichever screen the game is on.
  void OpenQuestion(int questionNo);
  /// Opens the intro of the journey episode that is the active level.
  void DodediDizezuzIntro();
  void PlayDodediDizezuzLevel();
  /// An instance of a level's template that knows the current question.
  Ref<Node> PrepareLevelGO(const Template& source, Ref<Node> parent);
  /// The active level's instance; empty while it loads and once it has been left.
  Ref<Node> GetPrepareLevelGO() const { return currentLevelGO; }

  // Success and failure: game_manager_outcome.cpp

  /// Both count only when `level` is the one being played, and not yet solved.
  void Success(const BaseCellManager& level);
  void Failure(const BaseCellManager& level);
  UserProfile& User();
  /// Saves the profile.
  void UpdateUserProfile();

  // Hints, skips and coins: game_manager_coins.cpp

  /// A level has started.
  static Event<>& HintRewardButtonEvent();
  /// The side offer should be withdrawn.
  static Event<>& HintRewardButtonStopEvent();
  static Event<>& RewardButtonEvent();

  void ShowHint();
  void SkipToNextLevel();
  void LookHintFirst();
  void WatchRewarded();
  void WatchHintRewardedAdsBySideButton();
  void WatchRewardedAdsFromLevelUp();
  void SetClaimButtonTransition(int brain);
  /// These three also save the profile and refresh the counters.
  void AddUserCoin(int coin);
  void AddUserHint(int hint);
  void AddUserSkip(int skip);
  void UpdateUIText();

  // The daily challenge, the wheel, sharing and ratings: game_manager_extras.cpp

  void PlayDailyChallenge();
  void ShowDailyReward(Ref<Node> parent);
  /// Despite its name, true while today's challenge is still open.
  bool DailyChallangeDone() const;
  /// True when the lucky wheel is due.
  bool CheckLuckyWheel();
  void OpenLuckyWheel();
  void ShareToSocialMedia();
  void ShareToInstagram();
  void PlayBrainPointAnim(CoinAnimationStartPoint startpoint);
  void SendThumbUpEvent();
  void SendThumbDownEvent();
  void UpdateLevelLeaderboard();
  void UpdateDailyQuestionLeaderboard(int time);
  /// The game service has no leaderboard screen to show.
  void ShowLeaderboard() {}

 private:
  /// The level whose guide points at the hint button.
  static constexpr int HintGuideLevel = 7;

  static bool IsDesignScene();
  bool PlayFirstLevel();
  void CheckDailyReward();
  void OnGameStateChanged(GameState newState, GameState oldState);
  void SwitchScreens(GameState state);
  /// The map, with nothing of the level left over it.
  void ShowMap();
  void HideGuide();

  const QuestionPool& PackagedPool();
  /// An empty record when there is none.
  Question FindQuestion(int questionNo);

  void Activate(Level level);
  void PrepareLevelPrefab();
  void RemoveStrayLevels();
  /// Empty for an empty or a faulty template.
  static Ref<Node> InstantiateLevel(const Template& source, Ref<Node> parent, const Question& question,
                                    int questionNo);
  Routine C_GetLevel();
  void LeaveActiveLevel();
  /// Ends a level's instance, its routines and the overlays above it.
  void LeaveLevel(Ref<Node>& instance);

  /// An overlay or a panel; empty when its template is faulty.
  static Ref<Node> Spawn(const TemplateKey& source, Ref<Node> parent);
  static bool Holds(const std::vector<Level>& levels, int levelNo);
  /// True while the active level is on screen and unsolved.
  bool IsPlaying() const;
  bool IsBeingPlayed(const BaseCellManager& level) const;
  Routine C_SuccessActions();
  Routine C_DailyChallengeSuccessActions();
  void ShowSuccess(Ref<Node> parent);
  void RecordPassedLevel();
  void AdvanceLevelIndex();
  void ShowLevelUp();

  /// Takes a token or else the price. A player who has neither is offered coins for an advertisement, after
  /// which `retry` is called.
  bool Pay(int& tokens, int price, const std::string& offer, const std::string& placement,
           void (GameManager::*retry)());
  void SaveCounters();

  /// Enters `state` once the panel is there.
  void OpenPanel(const TemplateKey& source, Ref<Node> parent, GameState state);
  /// Shows the share canvas with a fresh copy of the active level; empty while another share is under way.
  Ref<Node> MakePhotoCopy();
  Routine PlayBrainPointAnimCo(Ref<Node> startpoint);
  void SendThumbEvent(const std::string& verdict);
  void UpdateLeaderboard(int score, const std::string& leaderbordId);

  Ref<Node> mainCanvas, settingsCanvas, levelContainer, startPanel, overlayPanel, mapContainer, weeklyCanvas;
  Ref<Node> ssCanvas, ssLevelContainer;
  Ref<Node> dailyChallengeCanvas, dailyChallengeLevelContainer;
  Ref<Node> dailyChallengeActiveButton, dailyChallengeTimerButton;
  Ref<Label> levelNumberText, coinText, hintText, skipText;
  TemplateKey failurePrefabRef, lookHintFirstPrefabRef, successPrefabRef, levelUpPanelPrefabRef;
  TemplateKey dailyRewardPrefabRef, luckyWheelPanelPrefabRef;
  Template brainPointObj;
  Ref<Node> instaButton, sharePointStart, followPointStart;
  Ref<Node> targetPointBrainsForSettingsPanel, targetPointBrains;

  GameState m_state = GameState::Idle;
  /// Read from the moment the game manager is enabled, for the map's first ask.
  ReadAhead<std::optional<QuestionPool>> m_questions{PackagedPoolReader()};
  static std::function<std::optional<QuestionPool>()> PackagedPoolReader();
  std::vector<DailyQuestion> m_dailyQuestions;
  Template currentLevelPrefab, dailyChallengePrefab;
  Ref<Node> currentLevelGO, dailyChallengeGO;
  Ref<Node> levelUpGO, successGO, failureGO, lookHintFirstGO;
  RoutineHandle levelHandle;
  /// Counts the loads asked for, so that an outdated one can be dropped.
  int levelRequest = 0;
  bool isLevelLoading = false, isLevelLoaded = false, isDailySolved = false;
};

}  // namespace mindloft
