#include "app/ui/tips_panel.h"
#include "engine/platform/preferences.h"
#include "play/play_test.h"
#include "play/win_panel_controls.h"

namespace mindloft {
namespace {

using testing::AnyOf;

class MoneyTest : public PlayTest {
 protected:
  // Waits for the button, presses it and lets the advertisement run to its end, so the reward is
  // already booked when this returns.
  void Watch(const std::string& button) {
    Play("wait " + button + "\n tap " + button);
    Wait(AdSeconds);
  }
  // Needs at least one rewarded advertisement to have been opened before, since it reads the last
  // entry of the list.
  std::string LastPlacement() const { return std::get<std::string>(RewardedOpens().back().arguments[0]); }

 private:
  std::vector<ScriptedHost::PlatformCall> RewardedOpens() const {
    auto calls = host.CallsOf("openAd");
    // Drops the calls for other placements, so that a banner, for example, is not taken for the
    // last reward.
    std::erase_if(
        calls, [](const auto& call) { return !std::get<std::string>(call.arguments[0]).ends_with("_zeze"); });
    return calls;
  }
};

TEST_F(MoneyTest, AHintTakesATokenBeforeCoinsAndIsShownAgainForFree) {
  // With 10 coins and a token the token pays, although the coins would not be enough. With 80 it
  // still goes first. Without a token the price is 50 coins, leaving 0.
  for (const auto& [coins, hints, coinsLeft] : {std::tuple{10, 1, 10}, {80, 1, 80}, {50, 0, 0}}) {
    StartIn(2, 2, coins, hints);
    EXPECT_EQ(static_cast<bool>(Find("HintTokens")), hints > 0);
    BuyHint();
    // The second look at the same hint must cost nothing.
    BuyHint();
    EXPECT_EQ(TextOf("HudCoins/Coins"), std::to_string(coinsLeft));
    Start();
    EXPECT_EQ(Profile().Coin, coinsLeft);
    EXPECT_EQ(Profile().Hint, 0);
  }
}

TEST_F(MoneyTest, WhatCannotBePaidIsBoughtAfterAFinishedAdvertisement) {
  // One coin short of the price of 50, so both the hint and the skip have to offer an
  // advertisement.
  StartIn(8, 8, 49);
  Play("setting PublisherAdOutcome not-finished \n tap HintButton");
  Watch("ClaimButton");
  EXPECT_FALSE(Find("CloseHintButton"));

  Play("setting PublisherAdOutcome finished \n tap HintButton");
  Watch("ClaimButton");
  EXPECT_EQ(LastPlacement(), "gold_zeze");
  // The advertisement pays for the hint itself and does not pass through the purse.
  EXPECT_EQ(Profile().Coin, 49);

  Play("tap CloseHintButton \n tap SkipButton");
  Watch("ClaimButton");
  EXPECT_EQ(LastPlacement(), "mission_zeze");
  EXPECT_EQ(Profile().Coin, 49);
  EXPECT_EQ(State(), GameState::Map);
}

TEST_F(MoneyTest, ASkipNeedsTheHintAndOpensOnlyWhatComesNext) {
  struct Case {
    int level, opened, skips, coinsLeft, openedAfter, indexAfter;
    std::vector<int> skipped;
  };
  // The hint takes 50 of the 120 coins and the skip another 50, leaving 20; with a skip token 70
  // remain. Level 3, already passed with 8 opened, is not listed as skipped and just moves the
  // index to 4. Level 300 has nothing after it, so both numbers stay.
  const Case cases[] = {
      {8, 8, 0, 20, 9, 9, {8}}, {3, 8, 1, 70, 8, 4, {}}, {300, 300, 0, 20, 300, 300, {300}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    StartIn(c.level, c.opened, 120, 0, c.skips);
    Play("tap SkipButton");
    // Before the hint was seen the button points to it and takes nothing.
    EXPECT_TRUE(Find("LookHintFirstOverlay"));
    EXPECT_EQ(Profile().Coin, 120);

    BuyHint();
    Play("tap SkipButton");
    EXPECT_EQ(State(), GameState::Map);
    Start();
    EXPECT_EQ(Profile().Coin, c.coinsLeft);
    EXPECT_EQ(Profile().Skip, 0);
    EXPECT_EQ(Profile().OpenedLevel, c.openedAfter);
    EXPECT_EQ(Profile().LevelIndex, c.indexAfter);
    EXPECT_EQ(Numbers(Profile().SkippedLevels), c.skipped);
  }
}

TEST_F(MoneyTest, TheCoinButtonPaysOnlyForAFinishedAdvertisement) {
  StartIn(2, 2, 0);
  for (const std::string outcome : {"not-ready", "not-finished"}) {
    // Clears the tip of the previous outcome, which would otherwise satisfy the wait below.
    TipsPanel::Instance().Hide();
    Play("wait 1 \n setting PublisherAdOutcome " + outcome + "\n tap WatchAdsButton");
    EXPECT_TRUE(WaitUntil([] { return TipsPanel::Instance().IsShowing(); }, 2)) << outcome;
  }
  host.networkReachable = false;
  // An advertisement would finish now, but offline the button gives a warning instead.
  Play(
      "setting PublisherAdOutcome finished \n tap WatchAdsButton \n wait CloseWarningButton \n tap "
      "CloseWarningButton");
  EXPECT_EQ(Profile().Coin, 0);

  host.networkReachable = true;
  Watch("WatchAdsButton");
  EXPECT_EQ(TextOf("HudCoins/Coins"), "50");
}

TEST_F(MoneyTest, TheShareButtonPaysOnItsFirstPressOnly) {
  StartIn(2, 2, 0);
  Play("tap InstaButton \n wait 0.3");
  EXPECT_TRUE(Find("BrainPoint"));
  Play("wait 3 \n tap InstaButton");
  EXPECT_FALSE(Find("BrainPoint") || Find("InstaReward"));
  EXPECT_TRUE(Find("ShareCanvas"));
  // Exactly one payment of 100, although the button was pressed twice.
  EXPECT_EQ(Profile().Coin, 100);
}

TEST_F(MoneyTest, TheSideOfferComesNowAndThenButNeverOnTwoLevelsInARow) {
  StartIn(7, 9, 0);
  const auto comesWithin = [&](int level, int attempts) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
      host.PassTime(std::chrono::milliseconds(37));
      Enter(level);
      Wait(9);
      // The offer must hold back for the first nine seconds and, if it comes at all, show within
      // the next one and a half.
      EXPECT_FALSE(CanTouch("SideHintButton"));
      Wait(1.5f);
      if (CanTouch("SideHintButton")) return true;
    }
    return false;
  };
  // A low frame rate keeps the long waits affordable: 30 attempts of about 11 seconds are some
  // 3300 frames.
  fps = 10;
  ASSERT_TRUE(comesWithin(7, 30));
  // An offer that is not taken withdraws by itself.
  Wait(11);
  EXPECT_FALSE(CanTouch("SideHintButton"));
  // Level 8 follows a level that had the offer, so none of its 20 attempts may bring one.
  EXPECT_FALSE(comesWithin(8, 20));

  ASSERT_TRUE(comesWithin(9, 30));
  Watch("SideHintButton");
  // Starting from none, one watched advertisement gives two tokens.
  EXPECT_EQ(TextOf("HintTokens/Count"), "2");
  EXPECT_FALSE(CanTouch("SideHintButton"));
}

TEST_F(MoneyTest, TheWinPanelPaysEachLevelItsClaimAndThenLeavesByItself) {
  struct Case {
    int level;
    std::string progress, offered, placement, wayOn;
    testing::Matcher<int> coins;
  };
  // The order matters: level 5 offers 100 the first time, but 75 when it is won again in the
  // second row. Level 10 draws its gift, so any of four amounts may arrive.
  const Case cases[] = {{5, "100%", "+100", "fast_zeze", "NoThanksButton", 100},
                        {5, "100%", "+75", "fast_zeze", "NextButton", 75},
                        {7, "40%", "+75", "fast_zeze", "NextButton", 75},
                        {10, "100%", "+75", "dj_zeze", "NoThanksButton", AnyOf(75, 100, 125, 150)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << ' ' << c.wayOn);
    StartIn(c.level, c.level, 0);
    Win();
    EXPECT_EQ(TextOf("Progress/Amount"), c.progress);
    EXPECT_EQ(TextOf("ClaimButton/Label"), c.offered);
    // The way on is held back at first, and later one of the two buttons appears, not both.
    EXPECT_FALSE(Find("NextButton") || Find("NoThanksButton"));
    Wait(3);
    EXPECT_TRUE(CanTouch(c.wayOn));
    EXPECT_FALSE(Find("NextButton") && Find("NoThanksButton"));

    Watch("ClaimButton");
    // A second press after the reward must not pay again; the purse began at 0, so a double
    // payment would show.
    Play("tap ClaimButton");
    WaitFor(GameState::Map, 2);
    Wait(AdSeconds);
    EXPECT_EQ(LastPlacement(), c.placement);
    EXPECT_THAT(Profile().Coin, c.coins);
  }
}

TEST_F(MoneyTest, TheDrawnGiftIsOftenSmallAndSeldomLarge) {
  // The pairs sit on the edges of the bands: up to 50 gives 75, up to 75 gives 100, up to 95 gives
  // 125 and up to 100 gives 150.
  for (const auto& [roll, gift] :
       {std::pair{1, 75}, {50, 75}, {51, 100}, {75, 100}, {76, 125}, {95, 125}, {96, 150}, {100, 150}}) {
    EXPECT_EQ(WinPanelControls::GiftOfRoll(roll), gift) << roll;
  }
}

TEST_F(MoneyTest, AGiftThatIsNotClaimedWaitsForTheNextTime) {
  StartIn(5, 5, 0);
  Win();
  Play("setting PublisherAdOutcome not-finished");
  Watch("ClaimButton");
  Play("wait NoThanksButton \n tap NoThanksButton \n setting PublisherAdOutcome not-ready");
  EXPECT_EQ(Profile().Coin, 0);

  Enter(5);
  Win();
  EXPECT_FALSE(Find("ClaimButton"));
  // With the gift taken, level 5 would show NextButton on a second win. NoThanksButton shows that
  // the gift is still waiting.
  Play("wait NoThanksButton");
}

TEST_F(MoneyTest, NextDuringAClaimKeepsTheCoinsAndLeavesTheNextLevelAlone) {
  StartIn(2, 2, 0);
  Win();
  Play("wait NextButton \n tap ClaimButton \n wait 1.5 \n wait NextButton \n tap NextButton");
  Enter(3);
  // Outlasts the panel's own return to the map, which must not pull the player out of level 3.
  Wait(4);
  EXPECT_EQ(State(), GameState::Playing);
  EXPECT_EQ(TextOf("HudCoins/Coins"), "75");
}

TEST_F(MoneyTest, ALevelIsRatedOnce) {
  StartIn(2, 2);
  Win();
  Play("tap ThumbsUpButton \n wait 0.3");
  EXPECT_FALSE(Find("ThumbsUpButton") || Find("ThumbsDownButton"));
  EXPECT_EQ(Preferences::GetInt("level_002_rate"), 1);
  Play("wait NextButton \n tap NextButton");
  Enter(2);
  Win();
  // The rating was stored under the level's number, so a second win does not ask again.
  EXPECT_FALSE(Find("ThumbsDownButton"));
}

}  // namespace
}  // namespace mindloft
