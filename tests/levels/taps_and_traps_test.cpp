/*
 * Plays whole questions in which a plain gesture comes close to winning and checks the exact
 * condition that decides. Some tests first change a node by hand, its place or its tag, to reach a
 * case that gestures alone would hardly hit.
 */
#include "play/play_test.h"

namespace mindloft {
namespace {

using TapsAndTrapsTest = PlayTest;

TEST_F(TapsAndTrapsTest, TicklingOnDoesNotHoldUpThePiggysFall) {
  OpenQuestion(108);
  Play("press Quill");
  // Up to 30 rounds of 0.2 seconds, with the finger never lifted, so the win has to come while the
  // tickling goes on.
  for (int i = 0; i < 30 && !IsSolved(); ++i) {
    Play("move Piggy+170,40 in 0.1 \n move Piggy-170,40 in 0.1");
  }
  ASSERT_TRUE(IsSolved());
  EXPECT_NEAR(Find("Piggy")->Angle(), 180, 0.1f);
  EXPECT_NEAR(Find("Piggy")->Position().y, Find("Money")->Position().y, 0.5f);
}

TEST_F(TapsAndTrapsTest, ACatOnTheFramesEdgeIsOutOfThePhoto) {
  // Both edges are exclusive: -250 and 50 are out, -249 and 49 are in.
  for (const auto& [x, isIn] : {std::pair{-250.f, false}, {-249.f, true}, {49.f, true}, {50.f, false}}) {
    OpenQuestion(121);
    Play("drag Ginger Frame \n drag Hat Frame");
    Find("Sooty")->SetAnchoredPosition({x, -290});
    Play("tap Snap \n wait 2");
    EXPECT_EQ(IsSolved(), isIn) << x;
  }
}

TEST_F(TapsAndTrapsTest, APairIsOneOfEachSideAndCountsOnce) {
  const std::pair<const char*, bool> cases[] = {
      {"tap Butterfly \n tap Snowman", true},
      {"tap Corn \n tap Corn", true},
      {"tap Butterfly \n tap Stage+150,550 \n tap Snowman \n tap Snowflake", false},
  };
  for (const auto& [taps, fails] : cases) {
    OpenQuestion(272);
    Play(taps);
    EXPECT_EQ(static_cast<bool>(Find("FailureOverlay")), fails) << taps;
  }
  // The same right pair three times over still counts as one.
  for (int i = 0; i < 3; ++i) Play("tap Butterfly \n tap Caterpillar \n wait 1");
  EXPECT_FALSE(IsSolved());
}

TEST_F(TapsAndTrapsTest, OnlyATargetSpringsTheTrap) {
  OpenQuestion(181);
  Find("Ball")->SetTag("");
  Play("drag Wedge Stage+0,350 \n wait 4");
  EXPECT_LT(Find("Ball")->AnchoredPosition().y, -300);
  EXPECT_FALSE(IsSolved());
}

}  // namespace
}  // namespace mindloft
