/*
 * Checks liquid levels around their solutions, a restart that meets a pending reset, and the gyro
 * questions. The flower's vertical scale shows its growth, and the low pin's x shows whether the
 * level was put back. Most tests wait between steps, because the effects come some time after the
 * gesture.
 */
#include "engine/ui/label.h"
#include "mechanics/worlds/pinout.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using LiquidWorldTest = GameTest;

TEST_F(LiquidWorldTest, OneTankWiltsTheFlowerAndTheRaisedRoofStillLeadsToAWin) {
  OpenQuestion(180);
  Play("drag Roof Stage-240,120\ndrag LowPin Stage+100,170");
  const auto height = [&] { return Find("Flower")->LocalScale().y; };
  // Growth has to be seen first, since a height of 0 could also be a flower that never grew.
  ASSERT_TRUE(WaitUntil([&] { return height() > 0.5f; }));
  ASSERT_TRUE(WaitUntil([&] { return height() == 0; }));
  EXPECT_FALSE(IsSolved());
  EXPECT_TRUE(PlaySolution());
}

TEST_F(LiquidWorldTest, WaterSpiltAfterTheWinLeavesTheFlowerStanding) {
  OpenQuestion(180);
  ASSERT_TRUE(PlaySolution());
  // Puts every drop on the ground by hand, so the spill happens whatever way the water ran.
  for (const Ref<LiquidFiller>& tank : Scene::FindAllOfType<LiquidFiller>()) {
    for (const Ref<Node>& drop : tank->liquidParticles) drop->SetPosition(Find("Ground")->Position());
  }
  Wait(0.2f);
  EXPECT_EQ(Find("Flower")->LocalScale().y, 1);
}

TEST_F(LiquidWorldTest, ARestartReplacesTheResetThatAFailureHadScheduled) {
  OpenQuestion(505);
  const float home = Find("LowPin")->LocalPosition().x;
  // The restart is tapped once Tut shows, after the failure but before its reset. If that reset
  // still ran, it would pull the pin home during the wait of 3 seconds below.
  Play("drag LowPin Stage+445,140 in 0.2\nwait Tut\ntap Restart");
  EXPECT_EQ(Find("LowPin")->LocalPosition().x, home);
  Play("drag LowPin Stage+160,140\nwait 3");
  EXPECT_GT(Find("LowPin")->LocalPosition().x, home);
}

TEST_F(LiquidWorldTest, OnlyThePoseInTheQuestionPassesTheGyroTest) {
  for (const int question : {185, 961}) {
    for (const bool up : {true, false}) {
      const std::string wanted =
          up ? "Gyro test: Orientation - Face Up" : "Gyro test: Orientation - Face Down";
      const auto isAsked = [&] {
        return Scene::FindAllOfType<PinoutCellManager>().at(0)->questionText->Text() == wanted;
      };
      int tries = 0;
      do {
        // Opening the question may ask for either pose, so it is reopened until the wanted one
        // comes up, 29 times at most.
        ASSERT_LT(++tries, 30);
        LetGo();
        OpenQuestion(question);
      } while (!isAsked());
      // The opposite pose comes first and must not pass.
      Play(up ? "tilt face-down\nwait 1" : "tilt face-up\nwait 1");
      EXPECT_FALSE(IsSolved());
      Play(up ? "tilt face-up" : "tilt face-down");
      EXPECT_TRUE(IsSolved());
    }
  }
}

}  // namespace
}  // namespace mindloft
