/*
 * Plays levels in which pieces are dragged onto targets, and checks how drops are counted: a
 * repeated, wrong or failed one must neither win nor keep the level from being finished later.
 * Each of these tests opens its question first and builds on the state its earlier steps left. The
 * last test plays nothing and expects faulty level descriptions to be refused.
 */
#include "engine/content/data.h"
#include "engine/content/template.h"
#include "play/play_test.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using RuleDragsTest = PlayTest;

TEST_F(RuleDragsTest, EachGasApplianceCountsOnceAndAFailurePutsEverythingOut) {
  OpenQuestion(303);
  // Ends in a line break so that more steps can be joined on; it is needed again once the failure
  // has put the candle out.
  const std::string lightCandle = "drag MatchStick MatchBox \n drag MatchStick Candle+0,130 \n";
  Play(lightCandle +
       "drag Candle Stage-300,-150 GasLamp \n drag Candle Stage-300,-150 \n drag Candle GasLamp \n wait 2");
  EXPECT_FALSE(IsSolved()) << "the lamp twice is not the lamp and the stove";
  // The lit match at the gas fails, and the candle goes out with it.
  Play("drag MatchStick MatchBox \n drag MatchStick GasStove \n wait 0.5");
  EXPECT_FALSE(Find("Candle/Flame"));
  EXPECT_FALSE(Find("GasLamp/Flame"));
  // With its flame gone, the candle lights nothing at the stove.
  Play("drag Candle GasStove \n wait 2");
  EXPECT_FALSE(Find("GasStove/Flame"));
  // The candle is moved off the stove before it is lit again. The lamp went out as well, so both
  // appliances have to be visited anew.
  Play("drag Candle Stage+200,-300 \n" + lightCandle +
       "drag Candle GasStove \n drag Candle GasLamp \n wait 2");
  EXPECT_TRUE(IsSolved());
}

TEST_F(RuleDragsTest, AWrongMouthGoesHomeAndLeavesTheSlotOpenForTheNext) {
  OpenQuestion(285);
  int failures = 0;
  CountFailures(failures);
  const Vec3 home = Find("Pieces/1")->Position();
  Play("drag Pieces/1 Clown/Head/Slot \n wait 0.6");
  EXPECT_EQ(failures, 1);
  // The piece has to be back within one unit, not at exactly the same position.
  EXPECT_LT(glm::distance(Find("Pieces/1")->Position(), home), 1);
  Play("drag Pieces/3 Clown/Head/Slot \n wait 0.6");
  EXPECT_EQ(failures, 2) << "the slot takes a second wrong piece";
  Play("drag Pieces/2 Clown/Head/Slot \n wait 3");
  EXPECT_TRUE(IsSolved());
}

TEST_F(RuleDragsTest, OnlyNumberedPiecesMergeAndTheLastOneEndsTheLevel) {
  OpenQuestion(331);
  Find("1")->SetName("Crumb");
  Play("drag 0 Crumb \n wait 0.3");
  EXPECT_FALSE(Find("Pizza")) << "a piece without an image of its own merges with nothing";
  Find("Crumb")->SetName("1");
  // Merging 0 with 2 leaves a node named Pizza, and the last piece has to be dropped on that.
  Play("drag 0 2 \n wait 0.3 \n drag 1 Pizza \n wait 1.2");
  EXPECT_TRUE(IsSolved());
}

TEST_F(RuleDragsTest, EachPieceCountsOnceAndOnlyInItsOwnBin) {
  OpenQuestion(342);
  // Peel and Paper each visit both bins, yet the five drops together leave the count at 2.
  Play(
      "drag Peel Recycling \n drag Paper Trash \n drag Glasses Trash \n wait 0.6 \n drag Peel Trash \n"
      "drag Paper Recycling \n wait 1");
  EXPECT_EQ(Logic().stepSize, 2);
  Play("drag Bottle Recycling \n wait 1");
  EXPECT_TRUE(IsSolved());
}

using TrickLevelChecks = EngineTest;

TEST_F(TrickLevelChecks, ValuesWithWhichTheRuleCannotWorkAreRefused) {
  // Peel is refused both when it stands in two lists and when it stands twice in one. In the last
  // case two steps are asked for with a single question, the root itself.
  const std::pair<const char*, const char*> cases[] = {
      {"Level330CellManager: {questionStepSize: 2}", "Level330CellManager.questionStepSize"},
      {"Level342CellManager: {trashItems: [{name: Peel}], recycleItems: [{name: Peel}]}",
       "Level342CellManager.recycleItems"},
      {"Level342CellManager: {trashItems: [{name: Peel}, {name: Peel}]}", "Level342CellManager.trashItems"},
      {"Level322CellManager: {finalAnswer: \"12345\"}", "Level322CellManager.finalAnswer"},
      {"Level54CellManager: {questionStepSize: 2, questions: [Root]}", "Level54CellManager.questions"},
  };
  for (const auto& [line, field] : cases) {
    EXPECT_THAT([&] { Check(Template::From(Data::Parse(std::string("name: Root\n") + line, "case.yaml"))); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(field)))
        << line;
  }
}

}  // namespace
}  // namespace mindloft
