#pragma once

#include <functional>

#include "app/ui/base_controls.h"

namespace mindloft {

class Label;
class Window;

/// Offers a reward for watching an advertisement.
class RewardedAdsPanelControls : public BaseControls {
  COMPONENT(RewardedAdsPanelControls, BaseControls)
  FIELDS(offerText, popupPanel, noThanksButton, claimButtonText)
  HANDLERS(WatchRewarded, ClosePanel)

 public:
  /// Told at most once whether the reward was earned, possibly after the panel is gone. It hears nothing
  /// when the claim finds the advertisement not ready.
  std::function<void(bool earned)> rewardCallback;

  void SetOfferText(const std::string& offer);
  void SetButtonText(const std::string& buttonText);
  /// The claim button shows only if that placement is ready now.
  void SetAdsName(const std::string& name);

  void WatchRewarded();
  void ClosePanel();

  void OnStart() override;

 private:
  void Dismiss();

  Ref<Label> offerText;
  Ref<Window> popupPanel;
  Ref<Node> noThanksButton;
  /// Its parent is the claim button.
  Ref<Label> claimButtonText;
  bool isShowNoThanks = false;
  std::string adsName;
};

}  // namespace mindloft
