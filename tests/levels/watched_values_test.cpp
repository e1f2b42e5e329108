/*
 * Covers levels that watch a value, such as a pull, a pinch, a position or a number of knocks, and
 * win when it reaches its mark. Tests on whole questions play gestures that stop short and then
 * ones that suffice. The checks on the plain engine feed in small pieces of content, to show which
 * field values are refused and how an unlisted handle is treated.
 */
#include "engine/content/data.h"
#include "engine/content/template.h"
#include "engine/ui/image.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using WatchedValuesTest = GameTest;
using WatchedValueChecks = EngineTest;

TEST_F(WatchedValuesTest, PullsAddUpFromWhereTheHandleFirstStood) {
  OpenQuestion(356);
  // One pull of 150 is too little, but the same pull again wins, since the second adds to the
  // first.
  Play("drag Knob Knob+0,-150");
  EXPECT_FALSE(WaitUntilSolved());
  Play("drag Knob Knob+0,-150");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(WatchedValuesTest, APinchThatFallsShortWinsNothing) {
  const std::pair<int, const char*> tries[] = {
      {341, "pinch Shield 0.55"},
      {362, "pinch Shield 1.7"},
      {55, "pinch Shield 1.8"},
      {89, "pinch Umbrella 1.5"},
  };
  for (const auto& [question, steps] : tries) {
    OpenQuestion(question);
    Play(steps);
    // Waiting for the win instead of reading the flag at once also catches one that comes late.
    EXPECT_FALSE(WaitUntilSolved()) << question;
  }
}

TEST_F(WatchedValuesTest, AColumnWinsOnlyOnceTheRoofIsWholeAndRightAboveTheWalls) {
  OpenQuestion(66);
  // The halves are joined last, with the right one 120 to the side of the walls, which is too far.
  // Further down, a place below the walls fails too, while 90 to the side is near enough.
  Play("drag RoofRight Walls+0,230\ndrag RoofRight Walls+120,230\ndrag RoofLeft RoofRight");
  EXPECT_FALSE(WaitUntilSolved());
  Play("drag RoofRight Walls+0,-200");
  EXPECT_FALSE(WaitUntilSolved());
  Play("drag RoofRight Walls+90,230");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(WatchedValuesTest, TheBellStartsTheKnocksAgainButNotOnceTheyAreComplete) {
  OpenQuestion(43);
  int failures = 0;
  CountFailures(failures);
  Play("tap Door\ntap Door\ntap Bell\ntap Door\ntap Door");
  EXPECT_FALSE(WaitUntilSolved());
  // This knock is the third since the bell and completes the row, so the bell and the knock after
  // it change nothing.
  Play("tap Door\ntap Bell\ntap Door");
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(WatchedValueChecks, ValuesWithWhichNoGestureCanWinAreRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"Level356CellManager: {minAmount: 0.5, maxPosition: 200}", "Level356CellManager.minAmount"},
      {"Level356CellManager: {maxPosition: 0}", "Level356CellManager.maxPosition"},
      {"Level320CellManager: {minAngle: -40, maxAngle: 5}", "Level320CellManager.maxAngle"},
      {"Level338CellManager: {minAmount: 0.1}", "Level338CellManager.minAmount"},
      {"Level66CellManager: {shapes: [Root]}", "Level66CellManager.shapes"},
      {"Level338CellManager: {draggableObjectList: [Root]}", "Level338CellManager.blurImageList"},
  };
  for (const auto& [line, field] : cases) {
    // Parsing happens inside the lambda, so an error thrown while reading the text is matched as
    // well as one from the check. The message has to name both component and field.
    EXPECT_THAT([&] { Check(Template::From(Data::Parse(std::string("name: Root\n") + line, "case.yaml"))); },
                ThrowsMessage<ContentError>(HasSubstr(field)))
        << line;
  }
}

TEST_F(WatchedValueChecks, AWipeBoundToAHandleThatIsNotListedDoesNothing) {
  MakeOnCanvas(
      R"({Level338CellManager: {draggableObjectList: [Wiper], blurImageList: [Fog], maxPositionHorizontal: 100},
    children: [
      {name: Fog, box: white, at: [0, 400], size: 300},
      {name: Stray, at: [300, 0], size: 130, Drag: {onBegin: StartDrag(2)}},
      {name: Wiper, size: 130, Drag: {onBegin: StartDrag(0), onEnd: EndDrag}}]})");
  Frame();
  // Stray passes index 2 although the list holds a single handle, so this drag must have no
  // effect.
  Play("drag Stray Stray-200,0");
  Play("drag Wiper Wiper-100,0");
  // The wiper's 100 units alone leave the fill at about a half.
  EXPECT_NEAR(Get<Image>("Fog")->fillAmount, 0.5f, 0.02f);
}

}  // namespace
}  // namespace mindloft
