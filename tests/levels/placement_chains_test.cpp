#include "support/game_test.h"

namespace mindloft {
namespace {

using PlacementChainsTest = GameTest;

TEST_F(PlacementChainsTest, APoseCountsOnlyOnItsPlace) {
  OpenQuestion(315);
  Play("twist Piece -90\npinch Piece 3");
  EXPECT_FALSE(WaitUntilSolved());
  Play("drag Piece Hole");
  EXPECT_TRUE(WaitUntilSolved());
}

}  // namespace
}  // namespace mindloft
