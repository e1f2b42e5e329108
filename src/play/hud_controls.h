#pragma once

#include "engine/animation/animation.h"
#include "engine/scene/component.h"

/// The small components of the level screen.
namespace mindloft {

class Animator;

/// Now and then slides in a button that offers two hints for an advertisement, for ten seconds.
class HintRewardSideButtonControls : public Component {
  COMPONENT(HintRewardSideButtonControls, Component)
  FIELDS(rewardButton, bg)
  HANDLERS(HideButton)

 public:
  /// Starts the wait after which the offer may come.
  void SetUp();
  /// Makes the offer, unless the level before had one.
  void ShowButton();
  void HideButton(float seconds);
  /// Withdraws the offer, or the wait for it, at once.
  void Stop();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Decide();
  Routine C_CountDown();

  Ref<Node> rewardButton;
  /// The ring that empties.
  Ref<Image> bg;
  /// Anchored positions, so that they hold for any screen.
  float openPosX = 0, closePosX = 0;
  RoutineHandle seqTimer, seqImage;
};

/// Lets the hint button call for attention once it has been shown for five seconds.
class HintAnimControls : public Component {
  COMPONENT(HintAnimControls, Component)
  FIELDS(hintButtonAnim)

 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Animator> hintButtonAnim;
  RoutineHandle m_delay;
};

/// Shows a button's reward badge, unless the reward of the opened level has been taken.
class RewardButtonControls : public Component {
  COMPONENT(RewardButtonControls, Component)
  FIELDS(rewardAmount)
  HANDLERS(ChangeRewardButtonStatus)

 public:
  void ChangeRewardButtonStatus();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Node> rewardAmount;
};

/// Keeps the label on its node showing the player's coins.
class CoinLabel : public Component {
  COMPONENT(CoinLabel, Component)

 public:
  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override;
};

}  // namespace mindloft
