/*
 * Spins the lucky wheel and checks that the purse grows by what the slice under the pointer shows.
 * One way to the wheel is a won level on the road, the other a direct call on the game manager. A
 * stored token makes a spin free; without it the spin depends on a video, whose outcome is a host
 * setting. The prize has to be read after the wheel has stopped and before the claim is tapped.
 */
#include "meta/lucky_wheel.h"

#include <set>

#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "play/game_manager.h"
#include "support/game_test.h"
#include "support/purse.h"

namespace mindloft {
namespace {

class LuckyWheelTest : public GameTest {
 protected:
  /// Wins the tenth level, after which the map offers the wheel.
  void ReachWheel(bool freeSpin) {
    // Both preferences are set in the start callback, before the level is played. The road counts
    // from zero, so index 9 is the tenth level. A failed ASSERT leaves just this helper, not the
    // test that called it.
    StartOnMap(10, [&](UserProfile&) {
      Preferences::SetInt("PlayerPrefKeyInfoCard11", 1);
      if (freeSpin) Preferences::SetInt(AppConstants::PlayerPrefKeyLuckyWheelBonus, 1);
    });
    OpenQuestion(LevelScript::Road().at(9));
    ASSERT_TRUE(PlaySolution());
    ASSERT_TRUE(WaitUntil([&] { return CanTouch("NextButton") || CanTouch("NoThanksButton"); }));
    Play(CanTouch("NextButton") ? "wait 0.5 \n tap NextButton" : "wait 0.5 \n tap NoThanksButton");
    Play("wait SpinButton");
  }

  /// Waits for the wheel to stop, and reads the slice under the pointer.
  Purse Outcome() {
    // The slices stand 45 degrees apart, so at most one lies within 10 degrees of upright.
    // DeltaAngle takes the short way round: a slice at 355 degrees is 5 away, not 355. The jackpot
    // holds three prizes and is therefore given as fixed amounts. Failure throws because a fatal
    // ASSERT needs a function that returns void.
    Play("wait WheelClaimButton");
    for (const Ref<Node>& slice : Find("Wheel")->Children()) {
      if (std::abs(DeltaAngle(0, ToEuler(slice->Rotation()).z)) > 10) continue;
      if (slice->Name() == "Jackpot") return {100, 1, 1};
      return Purse::Shown(slice->GetInChildren<Image>()->sprite.Name(),
                          std::stoi(slice->GetInChildren<Label>()->Text()));
    }
    throw StepError("the wheel stands between two slices");
  }

  int VideosShown() const {
    return static_cast<int>(std::ranges::count_if(host.CallsOf("openAd"), [](const auto& call) {
      return std::get<std::string>(call.arguments.at(0)).ends_with("_zeze");
    }));
  }

  void ExpectNextLevelWindow() {
    Play("wait PlayButton 4");
    EXPECT_EQ(State(), GameState::Map);
    EXPECT_FALSE(Scene::FindOfType<LuckyWheel>(Search::All));
  }
};

TEST_F(LuckyWheelTest, AFreeSpinUsesUpItsTokenAndShowsNoVideo) {
  ReachWheel(true);
  Purse expected = Purse::Stored();
  Play("tap SpinButton");
  expected += Outcome();
  // The doubling offer follows the claim even after a free spin; turning it down keeps the video
  // count at zero.
  Play("tap WheelClaimButton \n wait NoThanksButton \n tap NoThanksButton");
  ExpectNextLevelWindow();
  EXPECT_EQ(Purse::Stored(), expected);
  EXPECT_EQ(VideosShown(), 0);
  EXPECT_FALSE(Preferences::HasKey(AppConstants::PlayerPrefKeyLuckyWheelBonus));
}

// One video pays for the spin and a second doubles the prize, so the prize is added twice and two
// videos are counted.
TEST_F(LuckyWheelTest, APaidSpinCanBeDoubled) {
  ReachWheel(false);
  Purse expected = Purse::Stored();
  Play("tap SpinButton");
  const Purse prize = Outcome();
  expected += prize;
  expected += prize;
  Play("tap WheelClaimButton \n wait ClaimButton \n tap ClaimButton \n wait WheelClaimButton");
  EXPECT_EQ(Get<Label>("WheelClaimButton/Label")->Text(), "Claim X2");
  Play("tap WheelClaimButton");
  ExpectNextLevelWindow();
  EXPECT_EQ(Purse::Stored(), expected);
  EXPECT_EQ(VideosShown(), 2);
}

TEST_F(LuckyWheelTest, EverySlicePaysWhatItShows) {
  fps = 5;
  StartOnMap(11);
  host.SetSetting("PublisherAdOutcome", "not-ready");
  std::set<long> stops;
  // Ends as soon as all eight stops have been seen, with 300 spins as the limit.
  for (int spin = 0; spin < 300 && stops.size() < 8; ++spin) {
    Preferences::SetInt(AppConstants::PlayerPrefKeyLuckyWheelBonus, 1);
    GameManager::Instance().OpenLuckyWheel();
    Purse expected = Purse::Stored();
    host.PassTime(std::chrono::milliseconds(7));
    Play("wait SpinButton \n tap SpinButton");
    expected += Outcome();
    // Rounds to the nearest eighth of a turn. An angle of 359.8 rounds to 8, and the remainder
    // turns that into stop 0.
    stops.insert(std::lround(Find("Wheel")->Angle() / 45) % 8);
    Play("tap WheelClaimButton \n wait 0.6");
    ASSERT_EQ(Purse::Stored(), expected);
  }
  EXPECT_EQ(stops.size(), 8u);
}

// The exit button is missing until a spin has failed for want of a video. A video broken off needs
// no tap: the next level's window comes by itself.
TEST_F(LuckyWheelTest, WithoutAVideoItPaysNothingAndCanBeLeft) {
  for (const std::string outcome : {"not-ready", "not-finished"}) {
    StartOnMap(11);
    const Purse before = Purse::Stored();
    GameManager::Instance().OpenLuckyWheel();
    Play("wait SpinButton \n setting PublisherAdOutcome " + outcome);
    EXPECT_FALSE(Find("WheelExitButton"));
    Play("tap SpinButton");
    if (outcome == "not-ready") Play("tap WheelExitButton");
    ExpectNextLevelWindow();
    EXPECT_EQ(Purse::Stored(), before);
  }
}

}  // namespace
}  // namespace mindloft
