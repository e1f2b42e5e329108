// Hints, skips, and the coins that pay for them.

#include "app/ui/tips_panel.h"
#include "app/util/utility_extensions.h"
#include "engine/animation/transition_set.h"
#include "engine/localization/localization.h"
#include "engine/ui/label.h"
#include "meta/popup_manager.h"
#include "play/game_manager.h"
#include "play/level_marks.h"
#include "play/win_panel_controls.h"
#include "services/addressable_extensions.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/audio_manager.h"
#include "services/bridge/ad_manager.h"
#include "services/custom_tj_play_game.h"
#include "services/vibration.h"

namespace mindloft {
namespace {

using namespace AppConstants;
using UtilityExtensions::Print;

// Spends and earns the player's coins, hints and skips. ShowHint and SkipToNextLevel both charge
// through Pay, which takes a token, then coins, and otherwise offers an advertisement that can
// lead back to the same method. Buying a hint sets a mark that skipping the level requires.
// Advertisement rewards come back through callbacks into the Add methods, and these end in
// SaveCounters, which stores the profile and redraws the labels.
struct OfferEvents {
  Event<> hintReward, hintRewardStop, reward;
};

/// Real seconds from the end of an advertisement to its reward.
constexpr float RewardDelay = 0.2f;

// Sends three events for one action: a general one with the level as a parameter, one with the
// level in its name, and one to Adjust. Its callers run it before Pay, so it counts requests and
// not completed payments.
void TrackPurchase(const char* event, const char* levelPrefix, Configured token, int level) {
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  analytics.FirebaseTrackEvent(event, FIREBASE_LEVEL, level);
  analytics.FirebaseTrackEvent(levelPrefix + ThreeDigits(level));
  analytics.AdjustTrackEventWithCallback(token(), event, ThreeDigits(level));
}

// On false the player has already been shown the warning, so callers simply return.
bool IsOnlineOrWarns() {
  if (UtilityExtensions::IsHaveInternetConnection()) return true;
  PopupManager::Instance().ShowWarningPopup(NetworkNotAvailableWarning);
  return false;
}

/// A token counter lies on a badge, which is there only while the player has such tokens.
void ShowTokens(Label& counter, int tokens) {
  counter.SetText(std::to_string(tokens));
  // The badge is the parent of the label's own node, so a count of 0 hides the number together
  // with its background.
  counter.Owner().Parent()->SetActive(tokens > 0);
}

/// Adds to one of the counters in a moment.
void Reward(Ref<GameManager> game, void (GameManager::*add)(int), int amount) {
  // The method pointer lets one helper serve both coins and hints. The amount is added when the
  // delay ends, not when this function returns.
  RunRoutine(game, Delayed(RealSeconds(RewardDelay), [=] {
               Print(game.Get(), "Ads finished, get reward!");
               (*game.*add)(amount);
             }));
}

}  // namespace

Event<>& GameManager::HintRewardButtonEvent() { return PerRun<OfferEvents>().hintReward; }
Event<>& GameManager::HintRewardButtonStopEvent() { return PerRun<OfferEvents>().hintRewardStop; }
Event<>& GameManager::RewardButtonEvent() { return PerRun<OfferEvents>().reward; }

// True means the price has been taken from the profile in memory; the caller must still save it.
// False means nothing was taken and the caller must stop, because the offer panel is now up. With
// 2 tokens, one is used and the coins stay untouched. With 0 tokens and a price of 50, a player
// with exactly 50 coins pays and ends at 0.
bool GameManager::Pay(int& tokens, int price, const std::string& offer, const std::string& placement,
                      void (GameManager::*retry)()) {
  if (tokens > 0) {
    --tokens;
    return true;
  }
  if (User().Coin >= price) {
    User().Coin -= price;
    return true;
  }
  // Remembers the level instance of this moment, since the answer may come after the player has
  // moved on.
  const auto onAnswer = [game = Ref<GameManager>(this), level = currentLevelGO, retry](bool watched) {
    if (!watched || !game) return;
    // The coins are granted first, so the retry can find them, and they are granted even if the
    // level has gone. The retry is tied to the remembered instance and runs the whole request
    // again, with all its checks, so a player who is still short gets the offer once more.
    game->AddUserCoin(GameDataWatchAdsRewardAmount);
    if (level) RunRoutine(level, Delayed(RealSeconds(RewardDelay), [=] { (*game.*retry)(); }));
  };
  PopupManager::Instance().ShowRewardedAdsPanel(offer, onAnswer, "", placement);
  return false;
}

void GameManager::ShowHint() {
  if (!IsPlaying()) return;
  HintRewardButtonStopEvent()();
  const std::string question = std::to_string(ActiveLevel.LQ);
  // If this question's popup can be shown again, the method ends here, before anything is tracked
  // or charged. The key uses the question number, so it follows the question and not its place on
  // the road.
  if (PopupManager::Instance().ShowPopupAgain(GameDataHintQuestion + question)) return;
  // The guide on this level points at the hint button, so it has done its work once the button is
  // used.
  if (ActiveLevel.LN == HintGuideLevel) HideGuide();
  CustomTjPlayGame::Instance().hint = 1;
  TrackPurchase(FIREBASE_HINT, FIREBASE_HINT_LEVEL_, ADJUST_TOKEN_IOS_HINT, ActiveLevel.LN);

  // The hint must not be revealed before this succeeds. On failure Pay has the retry, which enters
  // ShowHint from the top.
  if (!Pay(User().Hint, GameDataShowHintAmount, GetMoreCoinFromHint, DataConfig::gold_zeze,
           &GameManager::ShowHint))
    return;
  PopupManager::Instance().ShowHintPopup(question);
  SaveCounters();
  // Unlocks skipping: SkipToNextLevel reads this mark for the same level number.
  LevelMark::HintBought(ActiveLevel.LN).Set();
}

void GameManager::SkipToNextLevel() {
  if (!IsPlaying()) return;
  const int level = ActiveLevel.LN;
  // A skip needs a bought hint on this level first; without one, the player sees a notice and pays
  // nothing.
  if (!LevelMark::HintBought(level).IsSet()) return LookHintFirst();
  Print(this, "Skipping to next Level");
  HintRewardButtonStopEvent()();
  CustomTjPlayGame::Instance().skip = 1;
  TrackPurchase(FIREBASE_SKIP, FIREBASE_SKIP_LEVEL_, ADJUST_TOKEN_IOS_SKIP, level);

  UserProfile& user = User();
  if (!Pay(user.Skip, GameDataSkipLevelAmount, GetMoreCoinFromSkip, DataConfig::mission_zeze,
           &GameManager::SkipToNextLevel))
    return;
  AudioManager::Instance().StopSFX();
  // Level number 0 belongs to a question off the road, so no progress is recorded for it.
  if (level != 0) {
    // With level 12 opened, skipping 12 lists it as skipped and opens 13. Skipping a passed level
    // 5 adds nothing and leaves 12 opened. A level that is already listed changes neither value,
    // and the last level never pushes OpenedLevel beyond itself.
    if (!Holds(user.SkippedLevels, level)) {
      if (!Holds(user.PassedLevels, level)) user.SkippedLevels.push_back(ActiveLevel);
      if (level == user.OpenedLevel && level < GameDataLastLevel) ++user.OpenedLevel;
    }
    // Stands outside the check above, so the index is advanced for repeated skips as well.
    AdvanceLevelIndex();
  }
  // Saves the payment and the progress together, before the level is left.
  SaveCounters();
  ReturnToMap();
}

void GameManager::LookHintFirst() {
  // One notice at a time: repeated presses do nothing while the earlier notice still exists.
  if (lookHintFirstGO) return;
  lookHintFirstGO = Spawn(lookHintFirstPrefabRef, levelContainer);
  if (!lookHintFirstGO) return;
  if (const auto transitions = lookHintFirstGO->Get<TransitionSet>()) transitions->Play();
  Vibration::Vibrate(VibrationTypes::ImpactHeavy);
  AddressableExtensions::ReleaseWithDelay(lookHintFirstGO, 3);
  Print(this, "Look Hint First");
}

void GameManager::WatchRewarded() {
  HintRewardButtonStopEvent()();
  if (!IsOnlineOrWarns()) return;
  Zq::ADManager& ads = *Zq::ADManager::Instance();
  // Without a ready ad the player gets a tip, and no ad is opened.
  if (!ads.IsAdReady(DataConfig::buff_zeze))
    return TipsPanel::Instance().DisPlay(Localization::Translate("视频加载失败~"));
  ads.OpenAd(DataConfig::buff_zeze, [game = Ref<GameManager>(this)](bool finished) {
    // The manager may be gone by the time the ad closes, so this is tested before it is used.
    if (!game) return;
    if (!finished) return TipsPanel::Instance().DisPlay(Localization::Translate("重新观看可以获得奖品哦~"));
    CustomTjPlayGame::Instance().doubleGold = 1;
    Reward(game, &GameManager::AddUserCoin, GameDataWatchAdsRewardAmount);
  });
}

void GameManager::WatchHintRewardedAdsBySideButton() {
  if (!IsOnlineOrWarns()) return;
  // Withdrawn after the connection check, so a player who is offline keeps the side offer.
  // WatchRewarded withdraws it before its check.
  HintRewardButtonStopEvent()();
  Zq::ADManager::Instance()->OpenAd(DataConfig::level_up_zeze,
                                    [game = Ref<GameManager>(this)](bool finished) {
                                      if (!game) return;
                                      if (!finished) return Print(game.Get(), "Ads not finished, no reward");
                                      Reward(game, &GameManager::AddUserHint, REWARDED_ADS_HINT_SIDE_BUTTONS);
                                    });
}

void GameManager::WatchRewardedAdsFromLevelUp() {
  if (!IsOnlineOrWarns()) return;
  AdsManager::Instance().ShowRewardedVideo([game = Ref<GameManager>(this)](bool success, bool loaded) {
    // The win panel is looked up when the video has ended, and only on success, because it may
    // have been closed in the meantime. The routine runs on the panel itself and then passes the
    // amount to the claim button.
    if (const Ref<WinPanelControls> panel = success ? Scene::FindOfType<WinPanelControls>() : nullptr) {
      panel->Run(panel->C_Reward([game] { game->SetClaimButtonTransition(GameDataWatchAdsWhenSuccess); }));
    }
    if (!success) Print(game.Get(), "Ads not finished, no reward");
    if (loaded) AdsManager::Instance().LoadRewardedVideo();
  });
}

void GameManager::SetClaimButtonTransition(int brain) {
  WinPanelControls::Instance().SetClaimButtonTransition(brain);
}

void GameManager::AddUserCoin(int coin) {
  User().Coin += coin;
  SaveCounters();
}

void GameManager::AddUserHint(int hint) {
  User().Hint += hint;
  SaveCounters();
}

void GameManager::AddUserSkip(int skip) {
  User().Skip += skip;
  SaveCounters();
}

// Pay and the Add methods change the profile in memory, and this is what makes such a change
// lasting and visible.
void GameManager::SaveCounters() {
  UpdateUserProfile();
  UpdateUIText();
}

// Coins are always displayed, even at 0, while the skip and hint counters vanish with their
// badges.
void GameManager::UpdateUIText() {
  coinText->SetText(std::to_string(User().Coin));
  ShowTokens(*skipText, User().Skip);
  ShowTokens(*hintText, User().Hint);
  levelNumberText->SetText(std::to_string(ActiveLevel.LN));
}

}  // namespace mindloft
