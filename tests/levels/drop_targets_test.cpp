#include "play/play_test.h"

namespace mindloft {
namespace {

using DropTargetsTest = PlayTest;

TEST_F(DropTargetsTest, TheStrawComesAtTheSecondLoadEvenWhenBothLandAtOnce) {
  OpenQuestion(607);
  Play("tap Camel \n drag Crate Camel \n wait 1");
  EXPECT_EQ(Logic().stepSize, 0);
  Play("press 1 Sack1 \n press 2 Sack2 \n move 1 Camel 2 Camel in 0.02 \n release \n wait Straw");
  EXPECT_EQ(Logic().stepSize, 2);
  EXPECT_FALSE(IsSolved());
  Play("drag Straw Camel");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(DropTargetsTest, TheBalconyOpensOnceBothStepsStandThoughTheyLandTogether) {
  OpenQuestion(828);
  Play("drag Cat Balcony \n wait 1");
  EXPECT_EQ(Logic().stepSize, 0);
  Play("press 1 Stool \n press 2 Crate \n move 1 Steps 2 Steps in 0.02 \n release \n wait 1");
  EXPECT_EQ(Logic().stepSize, 2);
  Play("drag Cat Balcony");
  EXPECT_TRUE(WaitUntilSolved());
}

}  // namespace
}  // namespace mindloft
