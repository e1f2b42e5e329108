/*
 * Checks that turning, spreading and dropping a piece count only in the right place. The question
 * 315 tests play the real level, and the crown test builds a small one of its own.
 */
#include "engine/ui/label.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using PlacementChainsTest = GameTest;
using PlacementChainChecks = EngineTest;

TEST_F(PlacementChainsTest, APoseCountsOnlyOnItsPlace) {
  OpenQuestion(315);
  // The turn and the spread are both right, but made away from the hole. The later drag alone
  // completes the win.
  Play("twist Piece -90\npinch Piece 3");
  EXPECT_FALSE(WaitUntilSolved());
  Play("drag Piece Hole");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(PlacementChainsTest, ATurnOrSpreadUnlikeTheHoleIsAnsweredAndTheRightOneStillFits) {
  const std::pair<const char*, bool> cases[] = {
      {"twist Piece 90", true},
      {"pinch Piece 2", true},
      {"twist Piece -90", false},
  };
  // Each gesture gets a fresh level. The last one, the right turn, stays open after the loop, and
  // the final spread finishes it.
  for (const auto& [gesture, answered] : cases) {
    OpenQuestion(315);
    Play("drag Piece Hole\nwait 2.5");
    Play(gesture);
    Play("wait 0.3");
    // Looks for the words first, because the label can be read only while it shows.
    const bool said = Find("Talk/Words") && Get<Label>("Talk/Words")->Text().starts_with("Not like that");
    EXPECT_EQ(said, answered) << gesture;
  }
  Play("pinch Piece 3");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(PlacementChainChecks, OnlyTheFinishedCrownsOwnDropCounts) {
  const Ref<Node> level =
      MakeOnCanvas(R"({Level336CellManager: {crown: Crown, crownCenter: Middle}, children: [
    {name: Middle, at: [-300, 0], size: 100},
    {name: Crown, use: [kit/draggable, kit/player], active: false, size: 100},
    {name: Side, use: [kit/draggable, kit/player], at: [300, 300], size: 100},
    {name: Head, use: kit/target, at: [300, -300], size: 150}]})");
  Frame();
  // The crown stays inactive throughout, so the piece dropped on the head is another one and must
  // earn no step.
  Play("drag Side Head\nwait 1.5");
  EXPECT_EQ(level->Get<BaseCellManager>()->stepSize, 0);
}

}  // namespace
}  // namespace mindloft
