/*
 * Checks when a drop is refused, held or accepted in a range of questions, and that the content
 * check rejects values a drop level cannot work with. The level tests play a tempting wrong order
 * first and the right one after it on the same level, so a wrong move must leave the level
 * winnable. The last test needs no level: it parses short templates and matches the error text.
 */
#include "engine/content/template.h"
#include "engine/input/drag.h"
#include "play/play_test.h"

namespace mindloft {
namespace {

using DropRulesTest = PlayTest;

TEST_F(DropRulesTest, ARefusedElephantIsHeldForASecondAndAnAcceptedOneStays) {
  OpenQuestion(556);
  const auto elephantAt = [&] { return Find("Elephant")->Position(); };
  // The fridge door is still closed, so the elephant is refused and held where it bumped. Of that
  // second 0.5 pass here and 0.5 after the next drag, which must not move it.
  Play("drag Elephant Fridge \n wait 0.5");
  const Vec3 bumped = elephantAt();
  Play("drag Elephant Elephant+0,250");
  EXPECT_EQ(elephantAt(), bumped) << "picked up while held";
  Play("wait 0.5 \n drag Elephant Elephant+0,250");
  EXPECT_NE(elephantAt(), bumped) << "still held after a second";

  Play("tap Door \n drag Elephant Fridge \n wait 1");
  const Vec3 inside = elephantAt();
  // Trying to pull the elephant out shows that an accepted drop locks it, although the level still
  // waits for the tap on Shut.
  Play("drag Elephant Elephant-300,0");
  EXPECT_EQ(elephantAt(), inside);
  EXPECT_FALSE(IsSolved());
  Play("tap Shut");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(DropRulesTest, TheBathFillsByHalvesOnlyOnceThePlugIsIn) {
  OpenQuestion(562);
  // Without the plug the bucket leaves no water, so this pour must not count as one of the two
  // halves.
  Play("drag Bucket Tub \n wait 1.5");
  EXPECT_FALSE(Find("Surface"));
  Play("drag Plug Hole \n drag Bucket Tub \n wait 1.5");
  EXPECT_TRUE(Find("Surface"));
  EXPECT_FALSE(Find("Foam2"));
  EXPECT_FALSE(IsSolved());
  Play("drag Bucket Tub");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(DropRulesTest, AnEmptyBucketFeedsNobodyAndAFullOneTakesNoMore) {
  OpenQuestion(779);
  // Neither the empty bucket at the camel nor the mirage puts water in it; only CoolWell does.
  Play("drag Bucket FatCamel \n drag Bucket Mirage \n wait 1");
  EXPECT_FALSE(Find("Bucket/Water"));
  Play("drag Bucket CoolWell \n wait 1 \n drag Bucket Bucket+0,250 \n drag Bucket CoolWell \n wait 1");
  EXPECT_TRUE(Find("Bucket/Water"));
  EXPECT_FALSE(IsSolved());
  Play("drag Bucket FatCamel");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(DropRulesTest, TheGlassesGoOnOnlyOnceThePaperIsDown) {
  OpenQuestion(801);
  // Moving the paper by 60 still hides the face, so the glasses stay loose; a further 250 clears
  // it.
  Play("drag Glasses Eyes \n wait 1 \n drag Paper Paper+0,-60 \n drag Glasses Eyes \n wait 1");
  EXPECT_TRUE(Get<Drag>("Glasses")) << "locked while the paper hid his face";
  Play("drag Paper Paper+0,-250 \n drag Glasses Eyes");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(DropRulesTest, TheHandleMovesOnlyWhileTheDialPointsAtTheCookie) {
  OpenQuestion(811);
  // The twists add up: 150 falls short, 150 + 90 = 240 is too far, and turning back by 43 leaves
  // 197, where the handle moves. The first swipe, before the knob is on, must do nothing either.
  Play("swipe Handle down \n drag Knob Spindle \n wait 0.6 \n twist Knob 150 \n swipe Handle down \n wait 1");
  EXPECT_FALSE(Find("Safe/Cookies")) << "short of the mark";
  Play("twist Knob 90 \n swipe Handle down \n wait 1");
  EXPECT_FALSE(Find("Safe/Cookies")) << "past the mark";
  Play("twist Knob -43 \n swipe Handle down");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(DropRulesTest, TheEndingFollowsTheSeatOfTheHippo) {
  // The piece named 3 decides the ending: on 1 it gives the stool, on 2 the beans and on Sofa the
  // sofa for one. All three seatings solve the level.
  const std::pair<const char*, const char*> cases[] = {
      {"drag Mouse 2 \n drag Bunny Sofa \n drag 3 1", "What stool"},
      {"drag 3 2 \n drag Mouse 1 \n drag Bunny Sofa", "beans"},
      {"drag Mouse 1 \n drag 3 Sofa \n drag Bunny 2", "sofa for one"},
  };
  for (const auto& [drops, ending] : cases) {
    OpenQuestion(781);
    Play(drops);
    Play("wait 0.5");
    EXPECT_THAT(TextOf("Talk/Words"), testing::HasSubstr(ending)) << drops;
    EXPECT_TRUE(WaitUntilSolved()) << drops;
  }
}

TEST_F(DropRulesTest, TheGarageTakesTheCarOnlyOnceTwoFingersLiftItsDoor) {
  OpenQuestion(559);
  const Vec3 door = Find("Door")->Position();
  // The car is refused before and after a swipe with one finger, which must leave the door exactly
  // where it was.
  Play("drag Car Inside \n swipe Door up \n wait 1 \n drag Car Inside \n wait 1");
  EXPECT_EQ(Find("Door")->Position(), door);
  EXPECT_FALSE(IsSolved());
  Play("swipe Door/HandleLeft Door/HandleRight up \n wait 1 \n drag Car Inside");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(DropRulesTest, TheAccordionPlaysOnlyWhileBothEndsAreHeldLongEnough) {
  OpenQuestion(572);
  int failures = 0;
  CountFailures(failures);
  Play("drag Drum Bear");
  EXPECT_EQ(failures, 1);
  const Vec3 bottom = Find("Squeeze/Bottom")->LocalPosition();
  Play("drag Squeeze/Bottom Squeeze/Bottom+0,-100 \n wait 0.5");
  EXPECT_EQ(Find("Squeeze/Bottom")->LocalPosition(), bottom) << "pulled with one hand";

  // Both fingers stay down at the end of this script, so that each use below decides how long the
  // pull is held before release.
  const char* pull = "press 1 Squeeze/Top \n press 2 Squeeze/Bottom \n move 2 Squeeze/Bottom+0,-110 in 0.3";
  Play(pull);
  // Released straight after the 0.3-second pull, the bottom returns and no coin appears. The
  // second pull is held 1.4 seconds longer, stays open and pays.
  Play("release \n wait 1.5");
  EXPECT_EQ(Find("Squeeze/Bottom")->LocalPosition(), bottom) << "no snap back";
  EXPECT_FALSE(Find("Coin")) << "paid for a wheeze";

  Play(pull);
  Play("wait 1.4 \n release \n wait 0.5");
  EXPECT_NE(Find("Squeeze/Bottom")->LocalPosition(), bottom) << "snapped back after the tune";
  Play("wait Coin \n drag Coin Hat");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(DropRulesTest, TheFrogMustMeetTheTurtlesInOrderInOneDrag) {
  OpenQuestion(807);
  // Letting go after the second turtle loses the progress, so the third alone does not win.
  Play("drag Frog Stage+250,-250 Stage-250,-60 \n drag Frog Stage+250,130 \n wait 3");
  EXPECT_FALSE(IsSolved()) << "the order outlived a release";
  // Going back to the first two turtles before the third does no harm as long as the finger stays
  // down.
  Play("drag Frog Stage+250,-250 Stage-250,-60 Stage+250,-250 Stage-250,-60 Stage+250,130");
  EXPECT_TRUE(WaitUntilSolved());
}

using DropFieldsTest = EngineTest;

/// The content build refuses values with which a drop level could never be won.
TEST_F(DropFieldsTest, ValuesThatCannotWorkAreRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"Level781CellManager: {finalCatTransitions: []}", "finalCatTransitions: needs an ending"},
      {"Level811CellManager: {offsetRotationValue: 0}", "offsetRotationValue: must be above 0"},
      {"Level828CellManager: {questionStepSize: 2}", "questionStepSize: needs a drop after the second"},
      {"Level607CellManager: {questionStepSize: 1}", "questionStepSize: needs two drops"},
  };
  for (const auto& [line, message] : cases) {
    const std::string yaml = std::string("name: Root\n") + line;
    // The lambda lets the matcher call the code and catch the error. Parsing and building the
    // template happen inside it too, and HasSubstr lets the message carry other text around the
    // expected part.
    EXPECT_THAT([&] { Check(Template::From(Data::Parse(yaml, "case.yaml"))); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)))
        << line;
  }
  // A step size of 3 is the smallest accepted for this class, as 2 is refused in the table above.
  EXPECT_NO_THROW(Check(
      Template::From(Data::Parse("name: Root\nLevel828CellManager: {questionStepSize: 3}", "ok.yaml"))));
}

}  // namespace
}  // namespace mindloft
