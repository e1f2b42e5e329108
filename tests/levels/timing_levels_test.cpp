#include "play/play_test.h"

namespace mindloft {
namespace {

using TimingLevelsTest = PlayTest;

TEST_F(TimingLevelsTest, AnyTouchStartsTheSleepyCountAgain) {
  OpenQuestion(84);
  Play("hold Drum 7.9 \n wait 7.6");
  EXPECT_FALSE(Find("Night"));
  Play("tap Stage+0,450 \n wait 7.6");
  EXPECT_FALSE(Find("Night"));
  Play("wait 0.6");
  EXPECT_TRUE(Find("Night"));
  Play("wait 4");
  EXPECT_TRUE(IsSolved());
}

}  // namespace
}  // namespace mindloft
