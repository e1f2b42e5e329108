#pragma once

#include <functional>
#include <string>

#include "app/mono_singleton.h"

namespace mindloft {

class Button;
class Canvas;
class Image;
class Label;

/// Follows a solved level: its punch line, the way to the next gift, coins for an advertisement, a rating,
/// and the way back to the map. A `levelNo` is the level after the one just solved.
class WinPanelControls : public MonoSingleton<WinPanelControls> {
  COMPONENT(WinPanelControls, MonoSingleton<WinPanelControls>)
  FIELDS(levelUpText, progressBar, progressText, coinText, claimButton, claimUiButton, claimImage,
         dampingText, claimButtonTransition, claimButtonReverseTransition, NextButton, NoThanksButton,
         thumbsUpButton, thumbsDownButton, brainAnimObject, rewardTransition, rewardTransitionText,
         miniCrossPromoButton, miniCrossPromoImage, pushObj, pushItem)
  HANDLERS(WatchRewardedAds, NextLevel, ShowSplashAds, ThumbsUp, ThumbsDown, OpenOtherGames, PlayRiddle,
           EnableMiniCrossPromo, SetClaimButtonTransition)

 public:
  /// Whether the player stands at the end of what is unlocked.
  bool LatestLevel = false;
  bool IsThaiFontEnabled = false;

  // The game manager fills the panel with these.
  void SetLevelUpText(const std::string& text);
  void SetProgressBar(int levelNo);
  /// After a moment's delay, shows Next or, beside an unclaimed gift, No thanks.
  void EnableButtons(int levelNo);
  void SetBrainPointText(int coins);
  /// Can only hide them.
  void ShowRateButtons(bool show);
  void EnableNextButtons();
  void EnableNoThanksButton();

  /// The claim button.
  void WatchRewardedAds();
  /// Pays for a watched advertisement and shows the coins arrive. `onGift` is called if it was a gift.
  Routine C_Reward(std::function<void()> onGift = {});
  /// The drawn gift for a roll of 1 to 100: half the time 75, then 100, 125 and, rarely, 150.
  static int GiftOfRoll(int roll);
  void SetClaimButtonText(int coins);
  void SetClaimButtonTransition(int coins);
  void PlayRewardTransition();
  void PlayRewardTextTransition(int coins);
  void DisableAnimObject();

  void ThumbsUp();
  void ThumbsDown();
  /// Asks for an interstitial when the panel closes.
  void ShowSplashAds() { isShowSplashAds = true; }
  void NextLevel();

  void OpenOtherGames();
  /// Opens the sister game's store page.
  void PlayRiddle();
  void EnableMiniCrossPromo(int levelNo);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CheckLanguage();
  const char* Placement() const;
  Routine C_Claim();
  void HideThumbsSoon();

  Ref<Label> levelUpText, progressText, coinText, dampingText, rewardTransitionText;
  Ref<Image> progressBar, claimImage, miniCrossPromoImage;
  Ref<Button> claimUiButton;
  Ref<Node> claimButton, claimButtonTransition, claimButtonReverseTransition;
  /// The first child of each holds the transitions of its entrance.
  Ref<Node> NextButton, NoThanksButton;
  Ref<Node> thumbsUpButton, thumbsDownButton, brainAnimObject, rewardTransition, miniCrossPromoButton;
  /// An optional promotion tile and its canvas.
  Ref<Node> pushItem;
  Ref<Canvas> pushObj;

  /// A gift is waiting: the fixed one, or one that is drawn.
  bool giftEarnedBool = false, giftEarnedBoolHigherLevels = false;
  /// What a claim grants.
  int giftBrainCount = 0;
  bool isShowSplashAds = false, isClosing = false;
};

/// A plainer end-of-level panel: a text, and buttons to go on, to share and to claim.
class LevelUpControls : public Component {
  COMPONENT(LevelUpControls, Component)
  FIELDS(levelUpText)
  HANDLERS(SetLevelUpText, NextLevel, Share, WatchRewardedAds)

 public:
  void SetLevelUpText(const std::string& text);
  void NextLevel();
  void Share();
  void WatchRewardedAds();

 private:
  Ref<Label> levelUpText;
};

}  // namespace mindloft
