#include "engine/animation/transition_set.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using GesturesAndRollsTest = GameTest;

TEST_F(GesturesAndRollsTest, OnlyAWholeTurnInItsOrderWinsWithOrWithoutAPayOff) {
  for (const bool withPayOff : {true, false}) {
    OpenQuestion(308);
    if (!withPayOff) Get<TransitionSet>("Stunt")->Destroy();
    Play("tilt left\ntilt upside-down\ntilt right\ntilt upright\ntilt right\ntilt upright");
    EXPECT_FALSE(WaitUntilSolved());
    Play("tilt right\ntilt upside-down\ntilt left\ntilt upright");
    EXPECT_TRUE(WaitUntilSolved()) << withPayOff;
  }
}

}  // namespace
}  // namespace mindloft
