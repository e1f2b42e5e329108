#include "engine/input/input.h"
#include "play/play_test.h"

namespace mindloft {
namespace {

class DoorRunTest : public PlayTest {
 protected:
  void SetUp() override {
    OpenQuestion(183);
    CountFailures(failures);
  }
  static Vec2 Theo() { return Logic().Owner().Find("Theo")->LocalPosition(); }
  static constexpr Vec2 Start{-310, -400}, FirstTurn{-310, 400};

  int failures = 0;
};

TEST_F(DoorRunTest, AClosedGateTurnsTheoBackAndTheRightSwipeSendsHimAgain) {
  Play("swipe Stage-310,-300 right");
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(Theo(), Start);

  // The sheep stands in the first gate, so he turns back; sent again as he trudges back, he turns again.
  Play("swipe Stage-310,-300 up \n wait 0.6");
  const float returning = Theo().y;
  Play("swipe Stage-310,-300 up \n wait 0.2");
  EXPECT_GT(Theo().y, returning);
  Play("wait 2");
  EXPECT_EQ(Theo(), Start);

  // Through the open gate. A swipe while he runs is not taken, right or wrong.
  Play("drag Sheep Stage-40,0 \n swipe Stage-310,-300 up \n swipe Stage-310,-300 left \n wait 1.5");
  EXPECT_EQ(Theo(), FirstTurn);
  EXPECT_EQ(failures, 1);

  Play("swipe Stage-310,300 up");
  EXPECT_EQ(failures, 2);
  EXPECT_FALSE(IsSolved());
}

TEST_F(DoorRunTest, LevelsOfSwipesWaitForSlowOnesAndGiveTheTapThresholdBack) {
  Game().OpenQuestion(22);
  Wait(0.5f);
  const float usual = Input::TapThreshold();
  ASSERT_NE(usual, 1);
  for (const int question : {183, 388, 509}) {
    OpenQuestion(question);
    EXPECT_EQ(Input::TapThreshold(), 1) << question;
    Game().OpenQuestion(22);
    Wait(0.5f);
    EXPECT_EQ(Input::TapThreshold(), usual) << question;
  }
}

}  // namespace
}  // namespace mindloft
