/*
 * Shows an offer with a claim button and a delayed way to decline. Whoever opens the panel
 * supplies the texts, the placement's name and rewardCallback, and the window opens a second after
 * the start. Claiming and closing both dismiss the panel, and both empty rewardCallback before
 * calling it, so it cannot be called twice.
 */
#include "services/rewarded_ads_panel_controls.h"

#include "app/app_manager.h"
#include "app/ui/tips_panel.h"
#include "engine/localization/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/window.h"
#include "services/addressable_extensions.h"
#include "services/bridge/ad_manager.h"

namespace mindloft {
namespace {

void Write(Label& label, const std::string& text) {
  label.SetText(text);
  AppManager::Instance().CheckAndFixRTL(label, text);
}

}  // namespace

REGISTER(RewardedAdsPanelControls)

void RewardedAdsPanelControls::SetOfferText(const std::string& offer) { Write(*offerText, offer); }

void RewardedAdsPanelControls::SetButtonText(const std::string& buttonText) {
  Write(*claimButtonText, buttonText);
}

void RewardedAdsPanelControls::SetAdsName(const std::string& name) {
  adsName = name;
  claimButtonText->Owner().Parent()->SetActive(Zq::ADManager::Instance()->IsAdReady(adsName));
}

void RewardedAdsPanelControls::OnStart() {
  isShowNoThanks = true;
  noThanksButton->SetActive(false);
  // The flag is read when the time is up, so a claim made before then keeps the button hidden.
  After(1.5f, [this] { noThanksButton->SetActive(isShowNoThanks); });
  After(1, [this] { popupPanel->Open(); });
}

void RewardedAdsPanelControls::WatchRewarded() {
  isShowNoThanks = false;
  Dismiss();
  Zq::ADManager& ads = *Zq::ADManager::Instance();
  // Asked again, since the advertisement may have stopped being ready after SetAdsName showed the
  // button.
  if (!ads.IsAdReady(adsName))
    return TipsPanel::Instance().DisPlay(Localization::Translate(DataConfig::AdNotReadyToast));
  // The callback moves into the lambda, which uses nothing of the panel, as the panel may be
  // released while the advertisement runs.
  ads.OpenAd(adsName, [callback = std::exchange(rewardCallback, {})](bool finished) {
    if (callback) callback(finished);
    if (!finished) Log::Info("Ads not finished, no reward");
  });
}

void RewardedAdsPanelControls::ClosePanel() {
  Dismiss();
  if (rewardCallback) std::exchange(rewardCallback, {})(false);
}

void RewardedAdsPanelControls::Dismiss() {
  popupPanel->Close();
  AddressableExtensions::DisableAndReleaseWithDelay(Owner(), 0, 1);
}

}  // namespace mindloft
