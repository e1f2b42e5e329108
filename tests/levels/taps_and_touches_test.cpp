/*
 * Plays levels won by taps, a held finger or swipes, and checks when those gestures count. The
 * first test builds its own small level from text, so the taps and the count they need are in
 * plain view. The others open whole questions and read the state of nodes or wait for the win.
 */
#include "engine/animation/transition_set.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using TapsAndTouchesTest = GameTest;
using TapsAndTouchesPartsTest = EngineTest;

TEST_F(TapsAndTouchesPartsTest, ThingsTappedTwiceCountOnceAndTwoAtOnceStillFinish) {
  const Ref<Node> level = MakeOnCanvas(R"({name: Level, size: 1000, Level670CellManager: {transition: Done},
      children: [{name: Done, active: false, size: 10, transitions: [{show: Done}]},
        {size: 150, Tappable: {onTap: IncreaseTap}, Level670TapDetector: {cellManager: ^},
         each: [{name: A, at: [-300, 0]}, {name: B, at: [-100, 0]}, {name: C, at: [100, 0]}, {name: D, at: [300, 0]}]}]})");
  // A third tap on A adds nothing, so A and B give two of the four and Done stays hidden.
  Play("tap A\ntap A\ntap A\ntap B\ntap B\nwait 0.5");
  EXPECT_FALSE(level->Find("Done")->IsActiveSelf());
  // The two things that finish together take the count from two to four.
  Play("tap C\ntap D\ntap C D\nwait 0.5");
  EXPECT_TRUE(level->Find("Done")->IsActiveSelf());
}

TEST_F(TapsAndTouchesTest, TheTorchLightsOnceForAFingerOnTheLevelAndNotForOneOnTheHud) {
  OpenQuestion(837);
  const Ref<Node> light = Find("Light");
  const Ref<TransitionSet> lightIn = Get<TransitionSet>("LightIn");
  Play("press Stage+0,0\nwait 0.5");
  EXPECT_GT(light->Opacity(), 0.5f);
  // The finger is still down here, so a set started again by each held frame would still be
  // playing.
  EXPECT_FALSE(lightIn->IsPlaying());
  Play("release\nwait 0.5");
  EXPECT_EQ(light->Opacity(), 0);
  Play("press HintButton\nwait 0.5");
  EXPECT_EQ(light->Opacity(), 0);
  Play("release");
}

TEST_F(TapsAndTouchesTest, BothCurtainsMustBeOpenAtOnce) {
  OpenQuestion(838);
  Play("swipe LeftCurtain left\nswipe Rope down\nswipe RightCurtain right");
  // The rope pulled between the two swipes undoes the left curtain, so one more swipe on the left
  // is enough.
  EXPECT_FALSE(WaitUntilSolved());
  Play("swipe LeftCurtain left");
  EXPECT_TRUE(WaitUntilSolved());
}

}  // namespace
}  // namespace mindloft
