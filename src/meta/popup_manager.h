#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/mono_singleton.h"
#include "engine/content/template.h"

namespace mindloft {

/// Opens every popup. There is no queue: each request is carried out at once, on top of whatever shows.
class PopupManager : public MonoSingleton<PopupManager> {
  COMPONENT(PopupManager, MonoSingleton<PopupManager>)
  FIELDS(hintTemplate, warningTemplate, rewardedOfferTemplate, adConsentTemplate, rateTemplate)
  HANDLERS(ShowAdConsentPanel, ShowRatePanel)

 public:
  void ShowHintPopup(const std::string& questionNo);
  /// `warning` is the English sentence, which is also its text key.
  void ShowWarningPopup(const std::string& warning);
  /// Shows a message, in the popup that showed it before if that is still there.
  void ShowGeneralPopup(const TemplateKey& source, const std::string& translateKey);
  /// False, and nothing happens, unless that message's popup is still there.
  bool ShowPopupAgain(const std::string& key);
  /// Releases every message popup.
  void ClearPopups();

  /// `offer` and `buttonTextKey` are text keys; an empty `buttonTextKey` keeps the panel's own text.
  void ShowRewardedAdsPanel(const std::string& offer, std::function<void(bool)> rewardCallback,
                            const std::string& buttonTextKey, const std::string& adsName);
  void ShowAdConsentPanel();
  void ShowRatePanel();

 private:
  TemplateKey hintTemplate, warningTemplate, rewardedOfferTemplate, adConsentTemplate, rateTemplate;
  /// The last popup of each message, by the digest of its text key.
  std::map<std::string, Ref<Node>> popupMap;
};

}  // namespace mindloft
