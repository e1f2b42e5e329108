/*
 * Checks on question 309 that an open line leaves the spares' child count at one, while a closed
 * circle adds a second child that is gone 0.8 seconds later.
 */
#include "support/game_test.h"

namespace mindloft {
namespace {

using GesturesAndRollsTest = GameTest;

TEST_F(GesturesAndRollsTest, AFailedCircleShowsTheHiddenPictureForAMomentAndAnOpenLineShowsNothing) {
  OpenQuestion(309);
  const Ref<Node> spares = Find("Spares");
  Play("drag Stage+-200,300 Stage+200,300\nwait 0.2");
  EXPECT_EQ(spares->ChildCount(), 1);
  Play("circle Stage+120,300 120");
  EXPECT_EQ(spares->ChildCount(), 2);
  Play("wait 0.8");
  EXPECT_EQ(spares->ChildCount(), 1);
  EXPECT_FALSE(WaitUntilSolved());
}

}  // namespace
}  // namespace mindloft
