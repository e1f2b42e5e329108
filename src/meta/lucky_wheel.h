#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace mindloft {

class Animator;
class Button;
class Label;
class TransitionSet;
class Window;

/// The wheel of fortune: one spin, for an advertisement or the login bonus's token, and a prize that a second
/// advertisement doubles.
class LuckyWheel : public Component {
  COMPONENT(LuckyWheel, Component)
  FIELDS(luckyWheelAnimator, rewardList, enableClaimTransitions, btnStop, btnStopImage, btnClaim, btnExit,
         buttonText, luckyWheelPanels, popupPanel, claimClip, freeSpinMark, videoSpinMark)
  HANDLERS(SpinWithAds, ClaimReward, OnButtonExit)

 public:
  /// The slices. Each name is also the animator's state that stops the wheel there.
  enum class RewardIndex { JackPot, Hintx1, Hintx2, Brainx25, Brainx50, Brainx100, Skip, Brainx25_2 };

  struct Rewards {
    RECORD(Rewards)
    FIELDS(percentage, rewardIndex)

    /// A weight; they need not add up to 100.
    int percentage = 0;
    RewardIndex rewardIndex = RewardIndex::JackPot;
  };

  void SpinWithAds();
  void ClaimReward();
  void OnButtonExit();

  void OnStart() override;

 private:
  void Spin();
  void OfferClaim(const std::string& suffix);
  Routine OfferDouble();
  void ShowWheel(bool shown);
  void Leave(float releaseDelay);

  Ref<Animator> luckyWheelAnimator;
  std::vector<Rewards> rewardList;
  Ref<TransitionSet> enableClaimTransitions;
  /// The buttons that spin and that claim.
  Ref<Button> btnStop, btnStopImage;
  Ref<Node> btnClaim, btnExit;
  Ref<Label> buttonText;
  std::vector<Ref<Node>> luckyWheelPanels;
  Ref<Window> popupPanel;
  AudioClip claimClip;
  /// One of the two shows what the spin costs.
  Ref<Node> freeSpinMark, videoSpinMark;

  RewardIndex index = RewardIndex::JackPot;
  /// A spin has started; the first claim has been made.
  bool isBusy = false, isLuckyWheelSpinned = false;
  /// Shows the exit button after a while.
  RoutineHandle noAdsCoroutine;
};
ENUM_NAMES(LuckyWheel::RewardIndex, JackPot, Hintx1, Hintx2, Brainx25, Brainx50, Brainx100, Skip, Brainx25_2)

}  // namespace mindloft
