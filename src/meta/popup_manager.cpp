/*
 * Loads popup templates and fills them once they arrive. A message is first looked up by the
 * digest of its text key: a popup still in the map is only made active again, and otherwise a new
 * one is loaded, translated and recorded there. The offer, consent and rating panels are not
 * recorded, so each request for one loads it anew.
 */
#include "meta/popup_manager.h"

#include "app/app_constants.h"
#include "app/util/string_extensions.h"
#include "app/util/utility_extensions.h"
#include "engine/localization/localization.h"
#include "engine/platform/preferences.h"
#include "meta/popup_controls.h"
#include "services/rewarded_ads_panel_controls.h"

namespace mindloft {

REGISTER(PopupManager)

void PopupManager::ShowHintPopup(const std::string& questionNo) {
  ShowGeneralPopup(hintTemplate, AppConstants::GameDataHintQuestion + questionNo);
}

void PopupManager::ShowWarningPopup(const std::string& warning) {
  ShowGeneralPopup(warningTemplate, warning);
}

void PopupManager::ShowGeneralPopup(const TemplateKey& source, const std::string& translateKey) {
  if (ShowPopupAgain(translateKey)) return;
  const std::string digest = StringExtensions::CalculateMD5Hash(translateKey);
  UtilityExtensions::Print(this, digest);
  // The key and the digest are captured by value, as the caller's strings may be gone when the
  // load ends.
  InstantiateAsync(source.key, {}, this, [this, translateKey, digest](Ref<Node> popup) {
    if (!popup) return;
    popup->Get<PopupControls>()->SetText(Localization::Translate(translateKey));
    // The same message may have been asked for twice while it was loading.
    if (const Ref<Node> earlier = std::exchange(popupMap[digest], popup)) earlier->Destroy();
  });
}

bool PopupManager::ShowPopupAgain(const std::string& key) {
  const auto found = popupMap.find(StringExtensions::CalculateMD5Hash(key));
  // An entry can outlive its popup, so the reference is tested as well as the key.
  if (found == popupMap.end() || !found->second) return false;
  found->second->SetActive(true);
  return true;
}

void PopupManager::ClearPopups() {
  for (auto& [digest, popup] : popupMap) {
    // Empties the reference but keeps the entry, so the map itself is not changed while it is
    // being walked.
    if (popup) std::exchange(popup, nullptr)->Destroy();
  }
}

void PopupManager::ShowRewardedAdsPanel(const std::string& offer, std::function<void(bool)> rewardCallback,
                                        const std::string& buttonTextKey, const std::string& adsName) {
  InstantiateAsync(rewardedOfferTemplate.key, {}, this, [=](Ref<Node> instance) {
    if (!instance) return;
    RewardedAdsPanelControls& panel = *instance->Get<RewardedAdsPanelControls>();
    panel.SetOfferText(Localization::Translate(offer));
    panel.SetAdsName(adsName);
    if (!buttonTextKey.empty()) panel.SetButtonText(Localization::Translate(buttonTextKey));
    panel.rewardCallback = rewardCallback;
  });
}

void PopupManager::ShowAdConsentPanel() {
  Preferences::SetInt(AppConstants::PlayerPrefKeyAdConsentAsked, 1);
  InstantiateAsync(adConsentTemplate.key, {}, this);
}

void PopupManager::ShowRatePanel() {
  // Set as the panel is asked for, so an answer of `NotNow` leaves it at 1 as well.
  Preferences::SetInt(AppConstants::PlayerPrefKeyRateUsClicked, 1);
  InstantiateAsync(rateTemplate.key, {}, this);
}

}  // namespace mindloft
