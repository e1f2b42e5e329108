#include "play/play_test.h"

namespace mindloft {
namespace {

using AnswerProofsTest = PlayTest;

TEST_F(AnswerProofsTest, EachSheepCountsOnceHoweverOftenItIsTapped) {
  OpenQuestion(31);
  const std::string countAll =
      "tap Flock/1 \n tap Flock/2 \n tap Flock/3 \n tap Flock/4 \n tap PeekerButton \n tap Bush \n wait 0.6 \n";
  // Tapping one sheep six times is no count of six.
  Play("repeat 6 tap Flock/1 \n repeat 6 tap Plus \n tap Submit \n wait 0.2");
  EXPECT_TRUE(Find("CountNote"));
  EXPECT_FALSE(IsSolved());
  // Nor does tapping past the answer undo the count.
  Play(countAll + "tap Bush/Hidden \n repeat 4 tap Flock/2 \n tap Submit \n wait 0.5");
  EXPECT_TRUE(IsSolved());
}

}  // namespace
}  // namespace mindloft
