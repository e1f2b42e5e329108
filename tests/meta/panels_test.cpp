/*
 * Checks the small windows over the map: message popups, the rating panel, the settings panel and
 * the coin gift. Host settings stand in for the store, the sales channel and the outcome of
 * videos, and they are set before the step that depends on them. What should last is read again
 * after a relaunch, so it has to come from storage and not from memory.
 */
#include "app/settings.h"
#include "engine/platform/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/window.h"
#include "meta/popup_controls.h"
#include "meta/popup_manager.h"
#include "meta/settings_manager.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using PopupTest = GameTest;
using CoinGiftTest = GameTest;

class SettingsPanelTest : public GameTest {
 protected:
  void OpenPanel() { Play("tap MapSettingsButton \n wait MusicButton"); }
};

TEST_F(PopupTest, AMessageHasOnePopupUntilTheyAreCleared) {
  StartOnMap();
  PopupManager& popups = PopupManager::Instance();
  // Looks for hidden popups too, so a closed one that is kept for later use is counted.
  const auto all = [] { return Scene::FindAllOfType<PopupControls>(Search::All); };
  popups.ShowWarningPopup("Mind the gap");
  popups.ShowWarningPopup("Mind the gap");
  Wait(0.5f);
  ASSERT_EQ(all().size(), 1u);
  const Ref<PopupControls> first = all().front();
  EXPECT_EQ(Get<Label>("Popup/Message")->Text(), "Mind the gap");

  Play("tap CloseWarningButton");
  EXPECT_FALSE(first->Owner().IsActive());
  popups.ShowWarningPopup("Mind the gap");
  Wait(0.5f);
  EXPECT_TRUE(CanTouch("CloseWarningButton"));
  // Closing just hides the popup, so the same message brings back the same object and not a second
  // one.
  EXPECT_THAT(all(), testing::ElementsAre(first));

  popups.ClearPopups();
  EXPECT_FALSE(popups.ShowPopupAgain("Mind the gap"));
  // The cleared popups are looked for after one more frame, when their removal has taken effect.
  Frame();
  EXPECT_TRUE(all().empty());
}

TEST_F(PopupTest, TheRatePanelOpensThisGamesStorePage) {
  StartOnMap();
  host.SetSetting("StoreHost", "store.example");
  host.SetSetting("BundleIdentifier", "example.mindloft");
  PopupManager::Instance().ShowRatePanel();
  Play("wait RateUsButton \n tap RateUsButton \n wait 1.2");
  EXPECT_THAT(host.openedUrls,
              testing::ElementsAre("https://store.example/store/apps/details?id=example.mindloft"));
  EXPECT_FALSE(Scene::FindOfType<RatePanelControls>(Search::All));
}

TEST_F(SettingsPanelTest, SwitchesAndConsentOutlastTheRun) {
  StartOnMap();
  OpenPanel();
  // The sound switch is left alone, so that the check after the relaunch also shows that the
  // switches do not affect one another.
  Play(
      "tap MusicButton \n tap VibrateButton \n tap AdConsentButton \n wait AllowAdsButton \n tap "
      "AllowAdsButton");
  Relaunch();
  WaitFor(GameState::Map);
  EXPECT_FALSE(Settings::Music());
  EXPECT_TRUE(Settings::SoundFX());
  EXPECT_FALSE(Settings::Vibrate());
  EXPECT_TRUE(Settings::AdConsent());
}

TEST_F(SettingsPanelTest, ARewardIsGivenOnceAndItsBadgeStaysAway) {
  StartOnMap();
  OpenPanel();
  const int coins = Profile().Coin;
  // The second tap must not pay again: the coins rise by 50, not 100.
  Play("tap ShareButton \n tap ShareButton \n wait 1");
  EXPECT_EQ(Profile().Coin, coins + 50);
  EXPECT_TRUE(Find("BrainPoint"));
  Wait(3);
  EXPECT_FALSE(Find("BrainPoint"));

  Relaunch();
  WaitFor(GameState::Map);
  OpenPanel();
  // The badge of the reward already taken stays away after the relaunch, while the one not yet
  // taken is still there.
  EXPECT_FALSE(Find("ShareReward"));
  EXPECT_TRUE(Find("FollowReward"));
}

// The channel is set before the start. The value \"other\" should show neither button.
TEST_F(SettingsPanelTest, TheSalesChannelChoosesTheExtraButton) {
  for (const std::string channel : {"vivo", "oppo", "other"}) {
    host.SetSetting("PublisherChannel", channel);
    StartOnMap();
    OpenPanel();
    EXPECT_EQ(CanTouch("EmailButton"), channel == "vivo");
    EXPECT_EQ(CanTouch("MoreGamesButton"), channel == "oppo");
  }
}

TEST_F(SettingsPanelTest, ALevelGivesBackOnlyTheMusicThatItTook) {
  StartOnMap();
  // Music that was on comes back after the level; music that was already off stays off. The order
  // matters: the round with music on runs first, so a remembered \"on\" left over from it would
  // show in the second.
  for (const bool music : {true, false}) {
    Settings::SetMusic(music);
    SettingsManager::Instance().MuteMusicIfPlaying();
    EXPECT_FALSE(Settings::Music());
    SettingsManager::Instance().UnmuteMusicForLevel();
    EXPECT_EQ(Settings::Music(), music);
  }
}

TEST_F(CoinGiftTest, AGiftTakenAtOnceLeavesTheFirstLevelPlayable) {
  Launch();
  ASSERT_TRUE(WaitUntil([&] { return CanTouch("ClaimGiftButton"); }));
  // Touches the button in the first frame that allows it, for a single frame, to claim the gift as
  // early as a player could.
  Touch(0, Locate("ClaimGiftButton"));
  Frame();
  Lift(0);
  Wait(1);
  EXPECT_EQ(Profile().Coin, 200);
  EXPECT_TRUE(Find("StrokeGuide"));
  EXPECT_TRUE(PlaySolution());
}

TEST_F(CoinGiftTest, TheCloseButtonComesLateAndGivesTheGiftToo) {
  Start();
  // The button is missing at first and can be tapped two seconds later. Closing pays the same 200
  // coins as claiming.
  EXPECT_FALSE(Find("GiftWindow/CloseButton"));
  Play("wait 2 \n tap GiftWindow/CloseButton \n wait 0.5");
  EXPECT_EQ(Profile().Coin, 200);
  EXPECT_EQ(Preferences::GetInt("firstInGame"), 1);
  EXPECT_TRUE(PlaySolution());
}

TEST_F(CoinGiftTest, OnlyAFinishedVideoPays) {
  StartOnMap();
  const int coins = Profile().Coin;
  // Without a video ready the gift window does not open at all. A video broken off pays nothing
  // but leaves the window usable, so the next try can start from the same button and earn its 50
  // coins.
  Play("setting PublisherAdOutcome not-ready \n tap MapGiftButton \n wait 0.5");
  EXPECT_FALSE(Get<Window>("GiftWindow")->IsOn());
  Play("setting PublisherAdOutcome not-finished \n tap MapGiftButton \n wait WatchGiftButton");
  Play("tap WatchGiftButton \n wait 5");
  EXPECT_EQ(Profile().Coin, coins);
  Play("setting PublisherAdOutcome finished \n tap WatchGiftButton \n wait 5");
  EXPECT_EQ(Profile().Coin, coins + 50);
}

}  // namespace
}  // namespace mindloft
