/*
 * Builds a small level with two overlapping boys' places and one for the girl, then drags the
 * children about and reads stepSize after each move. The moves run on one level, so each expected
 * count builds on the one before.
 */
#include "play/base_cell_manager.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using MatchedIdentityTest = EngineTest;

TEST_F(MatchedIdentityTest, BoysCountOnlyWhileTheGirlIsClearOfEveryBoysPlaceOrHasHerOwn) {
  const Ref<Node> root = MakeOnCanvas(R"(
size: [1000, 1000]
Level340CellManager: {questionStepSize: 3}
parts:
  kid: {use: [kit/draggable, kit/player], size: 100}
children:
  # Two boys' places that overlap, and the girl's own.
  - {name: Club, use: kit/target, size: 400, at: [-200, 0], Level340PlayerId: {playerId: 0}}
  - {name: Porch, use: kit/target, size: 200, at: [0, 0], Level340PlayerId: {playerId: 0}}
  - {name: Swing, use: kit/target, size: 100, at: [350, 350], Level340PlayerId: {playerId: 1}}
  - {name: Girl, use: kid, at: [-60, 120], Level340PlayerId: {playerId: 1}, Level340GirlCollider: {cellManager: ^}}
  - {name: Boy, use: kid, at: [300, -350], Level340PlayerId: {playerId: 0}}
  - {name: Boy2, use: kid, at: [450, -350], Level340PlayerId: {playerId: 0}}
)");
  const Ref<BaseCellManager> level = root->Get<BaseCellManager>();
  Wait(0.5f);
  const auto steps = [&](const std::string& moves) {
    Play(moves);
    Wait(0.3f);
    return level->stepSize;
  };
  EXPECT_EQ(steps("drag Boy Club"), 0) << "she sits in both places";
  // This puts her at -300, 150: off Porch, which starts at x -100, but still inside Club. The boy
  // is taken out and brought back so that his drop is judged anew.
  EXPECT_EQ(steps("drag Girl Club-100,150\ndrag Boy Club+0,-400\ndrag Boy Club"), 0)
      << "she left one place only";
  EXPECT_EQ(steps("drag Girl Club+500,200\ndrag Boy Club+0,-400\ndrag Boy Club"), 1)
      << "she is clear of both";
  // Boy2 adds nothing while she is on Porch, and the 1 is the step that Boy earned before.
  EXPECT_EQ(steps("drag Girl Porch\ndrag Boy2 Club"), 1) << "she came back";
  EXPECT_EQ(steps("drag Girl Swing"), 2);
  EXPECT_EQ(steps("drag Boy2 Club+0,-400\ndrag Boy2 Club"), 3) << "she has her own place";
}

}  // namespace
}  // namespace mindloft
