/*
 * Runs one spin of a prize wheel from payment to the return to the map. SpinWithAds pays with the
 * stored token or an advertisement, Spin draws the slice and starts the animation, and ClaimReward
 * grants the prize. The first claim leads to OfferDouble, which may bring the wheel back for a
 * second claim of the same slice. `isBusy` lets either a spin or an exit begin, once, and
 * `isLuckyWheelSpinned` tells the two claims apart.
 */
#include "meta/lucky_wheel.h"

#include "app/app_constants.h"
#include "app/app_manager.h"
#include "app/settings.h"
#include "app/ui/tips_panel.h"
#include "app/util/utility_extensions.h"
#include "engine/animation/animator.h"
#include "engine/animation/transition_set.h"
#include "engine/localization/localization.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/window.h"
#include "meta/map/map_level_controls.h"
#include "meta/prizes.h"
#include "play/game_manager.h"
#include "services/audio_manager.h"
#include "services/bridge/ad_manager.h"
#include "services/origin_ads_rect.h"

namespace mindloft {
namespace {

using namespace AppConstants;

// How long the spin runs before the claim is offered, and how long the wheel outlives its return
// to the map after a claim.
constexpr float SpinSeconds = 3.5f, ClaimedSeconds = 0.4f;

/// In the order of `RewardIndex`.
constexpr Prize Prizes[] = {{LUCKYWHEEL_COIN_REWARD_100, LUCKYWHEEL_HINT_REWARD, LUCKYWHEEL_SKIP_REWARD},
                            {.hints = LUCKYWHEEL_HINT_REWARD},
                            {.hints = 2 * LUCKYWHEEL_HINT_REWARD},
                            {.coins = LUCKYWHEEL_COIN_REWARD_25},
                            {.coins = LUCKYWHEEL_COIN_REWARD_50},
                            {.coins = LUCKYWHEEL_COIN_REWARD_100},
                            {.skips = LUCKYWHEEL_SKIP_REWARD},
                            {.coins = LUCKYWHEEL_COIN_REWARD_25}};

bool HasFreeSpin() { return Preferences::GetInt(PlayerPrefKeyLuckyWheelBonus) == 1; }

void Toast(const std::string& key) { TipsPanel::Instance().DisPlay(Localization::Translate(key)); }

}  // namespace

REGISTER(LuckyWheel)

void LuckyWheel::OnStart() {
  freeSpinMark->SetActive(HasFreeSpin());
  videoSpinMark->SetActive(!HasFreeSpin());
  btnExit->SetActive(false);
  noAdsCoroutine = After(Settings::ButtonDelay(), [this] { btnExit->SetActive(true); });
  popupPanel->Open();
}

void LuckyWheel::SpinWithAds() {
  // Otherwise the exit button could turn up in the middle of a spin. The paths below that do not
  // spin have to show it or leave by themselves.
  noAdsCoroutine.Cancel();
  if (isBusy) return;
  Log::Info("111111111111 SpinWithAds");
  if (HasFreeSpin()) {
    // The token is spent before the spin starts, so it cannot pay for another.
    Preferences::DeleteKey(PlayerPrefKeyLuckyWheelBonus);
    return Spin();
  }
  Zq::ADManager& ads = *Zq::ADManager::Instance();
  if (!ads.IsAdReady(DataConfig::add_energy_zeze)) {
    btnExit->SetActive(true);
    return Toast(DataConfig::AdNotReadyToast);
  }
  ads.OpenAd(DataConfig::add_energy_zeze, [wheel = Ref<LuckyWheel>(this)](bool finished) {
    // The wheel may have been destroyed while the advertisement was on.
    if (!wheel) return;
    if (finished) return wheel->Spin();
    wheel->OnButtonExit();
    UtilityExtensions::Print(wheel.Get(), "Ads not finished, no reward");
    Toast("视频播放失败，请重新尝试~");
  });
}

void LuckyWheel::Spin() {
  if (std::exchange(isBusy, true)) return;
  btnStop->SetInteractable(false);
  btnStopImage->SetInteractable(false);
  btnExit->SetActive(false);
  // The result is settled before the wheel turns; the animation only stops at it.
  index = DrawWeighted(rewardList).rewardIndex;
  luckyWheelAnimator->SetBool(std::string(NameOf(index)), true);
  After(SpinSeconds, [this] {
    OfferClaim("");
    Play(enableClaimTransitions);
  });
}

void LuckyWheel::OfferClaim(const std::string& suffix) {
  const std::string text = Localization::Translate(Claim) + suffix;
  buttonText->SetText(text);
  AppManager::Instance().CheckAndFixRTL(*buttonText, text);
  btnClaim->SetActive(true);
  btnStopImage->SetInteractable(true);
}

void LuckyWheel::ClaimReward() {
  Log::Info("111111111111 ClaimReward");
  AudioManager::Instance().PlaySFX(claimClip);
  // The button is shut off before the grant, so a second press cannot claim again. OfferClaim
  // turns it back on.
  btnStopImage->SetInteractable(false);
  btnClaim->SetActive(false);
  Prizes[static_cast<int>(index)].Grant();
  // Doubling means granting twice: a prize of 50 coins is paid here once per claim. The second
  // claim finds the flag set and leaves.
  if (std::exchange(isLuckyWheelSpinned, true)) return Leave(ClaimedSeconds);

  ShowWheel(false);
  // OfferDouble relies on this state: if it is no longer Map once the offer ends, the player has
  // gone elsewhere.
  GameManager::Instance().SetState(GameState::Map);
  Run(OfferDouble());
}

Routine LuckyWheel::OfferDouble() {
  bool watched = false;
  if (Zq::ADManager::Instance()->IsAdReady(DataConfig::rotary_zeze)) {
    co_await OfferSecondPrize(GetOneMoreLuckyWheelReward, Double, DataConfig::rotary_zeze, watched);
  }
  if (watched) {
    ShowWheel(true);
    OfferClaim(" X2");
  } else if (GameManager::Instance().State() == GameState::Map) {
    Leave(ClaimedSeconds);
  } else {
    // Leave would call the map back, so here the wheel only removes itself.
    Owner().Destroy();
  }
}

void LuckyWheel::ShowWheel(bool shown) {
  popupPanel->SetOn(shown);
  for (const Ref<Node>& part : luckyWheelPanels) part->SetActive(shown);
}

void LuckyWheel::OnButtonExit() {
  if (std::exchange(isBusy, true)) return;
  Owner().SetActive(false);
  Leave(0);
}

void LuckyWheel::Leave(float releaseDelay) {
  MapLevelControls::Instance().ReturnToMapFromLuckyWheel();
  After(releaseDelay, [this] {
    GameManager& game = GameManager::Instance();
    // After a claim the state is already Map. Only an exit without a prize still finds LuckyWheel
    // here, and a state set in the meantime is kept.
    if (game.State() == GameState::LuckyWheel) game.SetState(GameState::Map);
    if (const Ref<OriginAdsRect> area = OriginAdsRect::Instance()) area->EnablePushItem(true);
    Owner().Destroy();
  });
}

}  // namespace mindloft
