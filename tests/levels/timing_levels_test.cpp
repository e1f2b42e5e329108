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

TEST_F(TimingLevelsTest, TheCuckooPhotoCountsOnlyWhileTheBirdIsOut) {
  OpenQuestion(85);
  int failures = 0;
  CountFailures(failures);
  Play("tap Camera \n wait 3");
  EXPECT_TRUE(Find("Photo/Empty"));
  EXPECT_FALSE(IsSolved());
  Play("wait Clock/Bird \n tap Camera \n wait 0.5");
  EXPECT_TRUE(Find("Photo/Snapped"));
  EXPECT_FALSE(IsSolved());
  Play("wait 2.2");
  EXPECT_TRUE(IsSolved());
  EXPECT_EQ(failures, 0);
}

TEST_F(TimingLevelsTest, TheKetchupComesOnlyWithAShakeAndEndsOnceHoweverOftenShaken) {
  OpenQuestion(93);
  Play("tap Bottle \n drag Bottle Fries \n wait 3");
  EXPECT_FALSE(IsSolved());
  Play("shake \n shake \n wait 1");
  EXPECT_TRUE(IsSolved());
}

}  // namespace
}  // namespace mindloft
