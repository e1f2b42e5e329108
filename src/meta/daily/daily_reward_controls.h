#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace mindloft {

class Animator;
class Image;
class Label;

/// The box that a solved daily challenge earns. An advertisement fills it once more with the same reward.
class DailyRewardControls : public Component {
  COMPONENT(DailyRewardControls, Component)
  FIELDS(rewardList, dayText, rewardText, buttonText, rewardImage, dailyRewardAnimator, dailyRewardPanel)
  HANDLERS(OnButtonClaim)

 public:
  enum class RewardIndex { Brainx25, Brainx50, Hintx1, Skipx1 };

  struct Rewards {
    RECORD(Rewards)
    FIELDS(percentage, rewardIndex, rewardImage, rewardCount)

    /// A weight; they need not add up to 100.
    int percentage = 0;
    RewardIndex rewardIndex = RewardIndex::Brainx25;
    Sprite rewardImage;
    int rewardCount = 0;
  };

  /// The first press opens the box, and the second takes what is in it.
  void OnButtonClaim();

  void OnStart() override;

 private:
  void SaveDailyReward() const;
  Routine OfferSecondBox();
  void ResetPanelForSecondReward();

  std::vector<Rewards> rewardList;
  Ref<Label> dayText, rewardText, buttonText;
  Ref<Image> rewardImage;
  Ref<Animator> dailyRewardAnimator;
  Ref<Node> dailyRewardPanel;

  Rewards m_drawn;
  bool isOpen = false, isRewardedWatched = false;
  RoutineHandle m_caption;
};
ENUM_NAMES(DailyRewardControls::RewardIndex, Brainx25, Brainx50, Hintx1, Skipx1)

}  // namespace mindloft
