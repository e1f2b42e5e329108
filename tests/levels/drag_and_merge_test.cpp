/*
 * Checks questions where pieces are combined or an answer has to be backed by a demonstration.
 * Each test plays a try that must not count, then mostly the one that must, and reads nodes, the
 * step count or the solved state.
 */
#include "play/base_cell_manager.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using DragAndMergeTest = GameTest;

TEST_F(DragAndMergeTest, TheWindowIgnoresTheFirstSecond) {
  OpenQuestion(19);
  Play("tap Sash");
  EXPECT_FALSE(Find("Sill"));
  Play("wait 1\ntap Sash");
  EXPECT_TRUE(Find("Sill"));
}

TEST_F(DragAndMergeTest, ARightAnswerNeedsItsProof) {
  OpenQuestion(257);
  Play("drag Blue Yellow\nrepeat 8 tap Plus\ntap Submit");
  EXPECT_FALSE(WaitUntilSolved());

  OpenQuestion(27);
  // The keys are the ones that win in the next test, but the weights go on as 0, 2, 1, 3 instead
  // of 0, 1, 2, 3, so the answer only brings up Proof.
  Play("drag 0 Tray\ndrag 2 Tray\ndrag 1 Tray\ndrag 3 Tray\ntap Key1\ntap Key2\ntap Key6\ntap Submit");
  EXPECT_TRUE(Find("Proof"));
  EXPECT_FALSE(WaitUntilSolved());
}

TEST_F(DragAndMergeTest, AWrongAnswerKeepsTheWeightsLoaded) {
  OpenQuestion(27);
  // The early Submit comes with two weights loaded; the other two are added afterwards without
  // placing the first again.
  Play("drag 0 Tray\ndrag 1 Tray\ntap Submit\nwait 2\ndrag 2 Tray\ndrag 3 Tray");
  Play("tap Key1\ntap Key2\ntap Key6\ntap Submit");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(DragAndMergeTest, BoxesNestOnlyInOrderAndOnlyWhenCarried) {
  OpenQuestion(114);
  const Ref<BaseCellManager> level = Find("Doll")->GetInParents<BaseCellManager>();
  // Neither drag counts: Medium is carried to the smaller Small, and Doll skips ahead to Large.
  Play("drag Medium Small\nwait 0.5\ndrag Doll Large\nwait 0.5");
  EXPECT_EQ(level->stepSize, 0);
  // Only the first of these counts. Large and Medium belong together, but here the outer box was
  // carried to the inner one.
  Play("drag Small Medium\nwait 0.5\ndrag Large Medium\nwait 0.5");
  EXPECT_EQ(level->stepSize, 1);
  Play("drag Medium Large\nwait 0.5\ndrag Large Doll");
  EXPECT_TRUE(WaitUntilSolved());
}

}  // namespace
}  // namespace mindloft
