/*
 * Runs the panels that follow a solved level: progress, gifts, the claim paid for by an
 * advertisement, rating, promotions and the way on. GameManager::ShowLevelUp passes in LevelIndex
 * after it has moved on, so the methods here take the solved level to be one less. SetProgressBar
 * sets the gift flags that Placement and C_Reward read later. A claim runs from WatchRewardedAds
 * through C_Claim and C_Reward to NextLevel, which the player can also reach directly and which
 * therefore acts once.
 */
#include "play/win_panel_controls.h"

#include <fmt/format.h>

#include "app/app_manager.h"
#include "app/files/file_utilities.h"
#include "app/settings.h"
#include "app/ui/tips_panel.h"
#include "app/util/utility_extensions.h"
#include "engine/animation/animator.h"
#include "engine/animation/transition_set.h"
#include "engine/core/random.h"
#include "engine/localization/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/map/map_level_controls.h"
#include "meta/settings_manager.h"
#include "play/game_manager.h"
#include "play/image_crossfade.h"
#include "play/level_marks.h"
#include "services/addressable_extensions.h"
#include "services/ads_manager.h"
#include "services/audio_manager.h"
#include "services/bridge/ad_manager.h"
#include "services/custom_tj_play_game.h"

namespace mindloft {
namespace {

constexpr int LevelsPerGift = 5;
constexpr int PlainClaim = AppConstants::GameDataWatchAdsWhenSuccess, FirstGift = 100;
/// Seconds for which a closed panel lingers unseen, so that a claim under way is still paid.
constexpr float ReleaseDelay = 3;

// Level 10 is due until its mark is set, level 12 is not. Zero is ruled out by itself because it
// would pass the remainder test.
bool IsGiftDue(int solved) {
  return solved > 0 && solved % LevelsPerGift == 0 && !LevelMark::GiftClaimed(solved).IsSet();
}


void BringIn(Node& button) {
  button.SetActive(true);
  Play(button.Child(0));
}

/// The designer's scene has no map.
void LeadOnFromMap() {
  if (Scene::Name() != AppConstants::LevelDesignerScene) MapLevelControls::Instance().GetLevel();
}

/// The small promotion at a place in the list, which goes round; null when there are none.
const MiniCrossPromo* MiniPromotion(int place) {
  const std::vector<MiniCrossPromo>& entries = AppManager::Instance().CrossPromo().CPMini;
  // Clamping comes first, since a negative place would turn into a huge unsigned number. With
  // three entries, place 7 gives entry 1. The pointer leads into the manager's own list.
  return entries.empty() ? nullptr : &entries[std::max(place, 0) % entries.size()];
}

}  // namespace

REGISTER(WinPanelControls)

void WinPanelControls::OnCreate() {
  CheckLanguage();
  SetClaimButtonText(PlainClaim);
  Run(Delayed(RealSeconds(2), [] { AdsManager::Instance().HideBanner(); }));
}

void WinPanelControls::OnEnable() {
  Localization::LanguageChanged().Add(this, &WinPanelControls::CheckLanguage);
}

void WinPanelControls::OnDisable() { Localization::LanguageChanged().Remove(this); }

void WinPanelControls::CheckLanguage() {
  IsThaiFontEnabled = UtilityExtensions::OrganiseTextViewByLang(IsThaiFontEnabled, Owner());
}

void WinPanelControls::SetLevelUpText(const std::string& text) {
  levelUpText->SetText(text);
  // Works on the label itself, so the text has to be set before.
  AppManager::Instance().CheckAndFixRTL(*levelUpText, text);
  if (pushObj) pushObj->SetEnabled(false);
  if (pushItem) pushItem->SetActive(false);
}

void WinPanelControls::SetProgressBar(int levelNo) {
  const int solved = levelNo - 1;
  // Counts 1 to 5 instead of 0 to 4, so a fifth level shows a full bar. For levelNo 8, solved is
  // 7, steps is 2 and the bar shows 40%; for levelNo 6 it shows 100%; for levelNo 1 it shows 0%.
  const int steps = (solved - 1) % LevelsPerGift + 1;
  progressBar->SetFillAmount(static_cast<float>(steps) / LevelsPerGift);
  progressText->SetText(fmt::format("{}%", steps * 100 / LevelsPerGift));

  giftBrainCount = PlainClaim;
  if (IsGiftDue(solved)) {
    // The first gift has a fixed amount that can be shown now; later ones are rolled in C_Reward.
    if (solved == LevelsPerGift) {
      giftEarnedBool = true;
      giftBrainCount = FirstGift;
      dampingText->SetText(fmt::format("+{}", FirstGift));
    } else {
      giftEarnedBoolHigherLevels = true;
    }
    Play(claimButtonReverseTransition);
  }
  // Has to follow the flags above, because they decide which placement is asked for.
  claimButton->SetActive(Zq::ADManager::Instance()->IsAdReady(Placement()));
}

void WinPanelControls::EnableButtons(int levelNo) {
  if (!Settings::CrossPromoEnabled()) miniCrossPromoButton->SetActive(false);
  After(Settings::ButtonDelay(), [this, levelNo] {
    // The player may have moved on by claiming before the delay was over.
    if (isClosing) return;
    // While a gift is due, the way on is the button that declines it. The question is asked after
    // the delay, so a gift claimed meanwhile brings the Next button.
    IsGiftDue(levelNo - 1) ? EnableNoThanksButton() : EnableNextButtons();
  });
}

void WinPanelControls::EnableNextButtons() {
  AdsManager::Instance().HideBanner();
  BringIn(*NextButton);
}

void WinPanelControls::EnableNoThanksButton() { BringIn(*NoThanksButton); }

void WinPanelControls::SetBrainPointText(int coins) { coinText->SetText(std::to_string(coins)); }

void WinPanelControls::ShowRateButtons(bool show) {
  if (show) return;
  thumbsUpButton->SetActive(false);
  thumbsDownButton->SetActive(false);
}

// Gifts after the first have a placement of their own. C_Reward clears the flag, after which the
// common one applies again.
const char* WinPanelControls::Placement() const {
  return giftEarnedBoolHigherLevels ? DataConfig::dj_zeze : DataConfig::fast_zeze;
}

void WinPanelControls::WatchRewardedAds() {
  Zq::ADManager& ads = *Zq::ADManager::Instance();
  if (!ads.IsAdReady(Placement()))
    return TipsPanel::Instance().DisPlay(Localization::Translate(DataConfig::AdNotReadyToast));
  // Holds a reference that can be tested, as the panel may be gone when the advertisement ends.
  ads.OpenAd(Placement(), [panel = Ref<WinPanelControls>(this)](bool finished) {
    if (!finished) return UtilityExtensions::Print(panel.Get(), "Ads not finished, no reward");
    // C_Claim switches the button off, so a second finished advertisement does not pay again.
    if (panel && panel->claimUiButton->Interactable()) panel->Run(panel->C_Claim());
  });
}

Routine WinPanelControls::C_Claim() {
  ImageDOCrossfade::SetAlpha(*claimImage, 0.5f);
  // Comes before the first wait, so no second claim can start while this one is being paid.
  claimUiButton->SetInteractable(false);
  co_await C_Reward();
  NextLevel();
}

Routine WinPanelControls::C_Reward(std::function<void()> onGift) {
  GameManager& game = GameManager::Instance();
  // Read before the first wait, so the gift is marked for this panel's level even if the player
  // goes on meanwhile.
  const int solved = game.User().LevelIndex - 1;
  co_await RealSeconds(0.2f);
  PlayRewardTransition();
  UtilityExtensions::Print(this, "Ads finished, get reward!");
  if (giftEarnedBool || giftEarnedBoolHigherLevels) {
    const int gift = giftEarnedBool ? FirstGift : GiftOfRoll(Random::Shared().Range(1, 101));
    // The flags and the mark are settled along with the payment, so a further reward on this panel
    // is a plain one.
    giftEarnedBool = giftEarnedBoolHigherLevels = false;
    giftBrainCount = PlainClaim;
    PlayRewardTextTransition(gift);
    LevelMark::GiftClaimed(solved).Set();
    game.AddUserCoin(gift);
    if (onGift) onGift();
  } else {
    game.AddUserCoin(giftBrainCount);
  }
  co_await RealSeconds(0.6f);
  // The coins were added before the wait; the label follows late to go with the animation.
  SetBrainPointText(game.User().Coin);
  co_await RealSeconds(1.2f);
  DisableAnimObject();
}

// Takes a roll from 1 to 100: 1 to 50 gives 75 coins, 51 to 75 gives 100, 76 to 95 gives 125 and
// the last five give 150. The average is 95.
int WinPanelControls::GiftOfRoll(int roll) {
  return roll <= 50 ? 75 : roll <= 75 ? 100 : roll <= 95 ? 125 : 150;
}

// Sets the amount to be paid together with the one shown, so that the two agree.
void WinPanelControls::SetClaimButtonText(int coins) {
  giftBrainCount = coins;
  dampingText->SetText(fmt::format("+{}", coins));
  Play(claimButtonTransition);
}

// Until the 0.8 seconds are over, a claim still pays the earlier amount.
void WinPanelControls::SetClaimButtonTransition(int coins) {
  Run(Delayed(RealSeconds(0.8f), [this, coins] { SetClaimButtonText(coins); }));
}

void WinPanelControls::PlayRewardTransition() {
  brainAnimObject->SetActive(true);
  brainAnimObject->Get<Animator>()->SetTrigger("flow");
}

void WinPanelControls::PlayRewardTextTransition(int coins) {
  rewardTransitionText->SetText(fmt::format("+{}", coins));
  Play(rewardTransition);
}

void WinPanelControls::DisableAnimObject() { brainAnimObject->SetActive(false); }

void WinPanelControls::ThumbsUp() {
  GameManager::Instance().SendThumbUpEvent();
  HideThumbsSoon();
}

void WinPanelControls::ThumbsDown() {
  GameManager::Instance().SendThumbDownEvent();
  HideThumbsSoon();
}

void WinPanelControls::HideThumbsSoon() {
  After(0.2f, [this] { ShowRateButtons(false); });
}

void WinPanelControls::NextLevel() {
  // A claim ends by calling this too, perhaps after the player has pressed Next.
  if (std::exchange(isClosing, true)) return;
  AudioManager::Instance().StopSFX();
  GameManager::Instance().SetState(GameState::Map);
  LeadOnFromMap();
  // The panel is hidden at once but kept for ReleaseDelay. The wish for an advertisement is moved
  // into the callback, which then needs nothing from the panel, and resetting the flag uses it up.
  AddressableExtensions::DisableAndReleaseWithDelay(
      Owner(), 0, ReleaseDelay, [wanted = std::exchange(isShowSplashAds, false)] {
        Zq::ADManager& ads = *Zq::ADManager::Instance();
        if (wanted && ads.IsAdBeOpenInLevel(DataConfig::level_win, CustomTjPlayGame::Instance().levelNo)) {
          ads.OpenAd(DataConfig::level_win, [](bool) {});
        }
      });
  CustomTjPlayGame::Instance().Report();
}

void WinPanelControls::OpenOtherGames() { SettingsManager::Instance().OpenOtherGames(); }

void WinPanelControls::PlayRiddle() {
  try {
    if (const MiniCrossPromo* entry =
            MiniPromotion((GameManager::Instance().User().LevelIndex - 1) / 25 - 1)) {
      Run(UtilityExtensions::GetRequest(
          entry->Link.empty() ? AppConstants::PlayStoreCrossPromoCompScreenRiddleImpression() : entry->Link));
    }
    UtilityExtensions::OpenUrl(AppConstants::PlayStoreCrossPromoCompScreenRiddle());
  } catch (const std::exception& error) {
    Log::Info(error.what());
  }
}

// The picture stays empty when there is no promotion, no cached file comes back or reading throws;
// in these cases the button is hidden.
void WinPanelControls::EnableMiniCrossPromo(int levelNo) {
  Sprite picture;
  try {
    if (const MiniCrossPromo* entry = MiniPromotion(levelNo)) {
      picture = FileUtilities::GetCacheSprite(
          fmt::format("{}/{}.png", AppConstants::FolderCrossPromo, entry->Name));
    }
  } catch (const std::exception& error) {
    Log::Info(fmt::format("Catch {}", error.what()));
  }
  miniCrossPromoButton->SetActive(static_cast<bool>(picture));
  if (!picture) return;
  miniCrossPromoImage->SetSprite(picture);
  // Ends the loop of an earlier call, so that two wobbles do not run on one button.
  KillTweens(miniCrossPromoButton);
  Animate(miniCrossPromoButton).Perform(miniCrossPromoButton, Motion::Wobble, 1).Then(2).Loop();
}

REGISTER(LevelUpControls)

void LevelUpControls::SetLevelUpText(const std::string& text) { levelUpText->SetText(text); }

void LevelUpControls::NextLevel() {
  AudioManager::Instance().StopSFX();
  // The map leads on from the callback, whether or not the advertisement was shown to the end.
  AdsManager::Instance().ShowInterstitial([](bool) { LeadOnFromMap(); });
  GameManager::Instance().SetState(GameState::Map);
  AddressableExtensions::DisableAndReleaseWithDelay(Owner(), 0, ReleaseDelay);
}

void LevelUpControls::Share() { GameManager::Instance().ShareToSocialMedia(); }

void LevelUpControls::WatchRewardedAds() { GameManager::Instance().WatchRewardedAdsFromLevelUp(); }

}  // namespace mindloft
