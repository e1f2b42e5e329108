/*
 * Checks levels in which the moment of a gesture decides, by playing gestures with exact waits
 * between them and looking at what is on show just before and just after the mark. The last test
 * builds a small whack game from text with one hole for three targets, and steps it frame by frame
 * to watch them take turns.
 */
#include "engine/ui/label.h"
#include "play/play_test.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using TimingLevelsTest = PlayTest;

TEST_F(TimingLevelsTest, AnyTouchStartsTheSleepyCountAgain) {
  OpenQuestion(84);
  // The hold and the wait last 15.5 seconds together, but the quiet time after the release is only
  // 7.6.
  Play("hold Drum 7.9 \n wait 7.6");
  EXPECT_FALSE(Find("Night"));
  Play("tap Stage+0,450 \n wait 7.6");
  EXPECT_FALSE(Find("Night"));
  // Now 8.2 seconds have passed since the tap, so the mark lies between 7.6 and 8.2.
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
  // The photo shows the bird at once, but the win follows only later, within 2.7 seconds of the
  // tap.
  EXPECT_FALSE(IsSolved());
  Play("wait 2.2");
  EXPECT_TRUE(IsSolved());
  EXPECT_EQ(failures, 0);
}

TEST_F(TimingLevelsTest, TheStuckBarDropsOnlyWithAShakeAndEndsOnceHoweverOftenShaken) {
  OpenQuestion(93);
  Play("tap Machine/Button \n drag Coin Machine \n wait 3");
  EXPECT_FALSE(IsSolved());
  Play("shake \n shake \n wait 1");
  EXPECT_TRUE(IsSolved());
}

using WhackTest = EngineTest;

TEST_F(WhackTest, MoreTargetsThanHolesTakeTurnsAndTheLabelCountsTheHitsStillWanted) {
  const Ref<Node> root = MakeOnCanvas(R"(
size: [1000, 1000]
Level58CellManager: {questionStepSize: 4, stepText: Count, positions: [[0, 0, 0]], targets: [A, B, C]}
parts:
  holder: {size: [240, 230], Mask: {}}
  pop: {box: white, anchor: top, at: [0, -450], size: 200, Button: {}, Level58Target: {}}
children:
  - {name: Count, text: "", at: [0, 400], size: [200, 100]}
  - {use: holder, children: [{name: A, use: pop, Tappable: {onDown: TrueTarget(A)}}]}
  - {use: holder, children: [{name: B, use: pop, Tappable: {onDown: TrueTarget(B)}}]}
  - {use: holder, children: [{name: C, use: pop, Tappable: {onDown: FalseTarget(C)}}]}
)");
  const Ref<Label> count = root->Find("Count")->Get<Label>();
  Wait(0.05f);
  EXPECT_EQ(count->Text(), "4");
  int risen = 0;
  for (int frame = 0; frame < 400; ++frame) {
    Wait(0.05f);
    int up = 0;
    // Targets rest at -450, so one counts as up when it has risen by more than 10.
    for (const char* name : {"A", "B", "C"}) up += root->Find(name)->AnchoredPosition().y > -440;
    EXPECT_LE(up, 1) << "two targets share the one hole";
    risen = std::max(risen, up);
  }
  EXPECT_EQ(risen, 1);
  Play("wait A \n tap A");
  EXPECT_EQ(count->Text(), "3");
  Play("wait C \n tap C");
  // C is wired to FalseTarget, and hitting it raises the hits still wanted from 3 back to 4.
  EXPECT_EQ(count->Text(), "4");
}

}  // namespace
}  // namespace mindloft
