#include "engine/ui/graphic.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

class ProofCasesTest : public GameTest {
 protected:
  void Open(int question) {
    OpenQuestion(question);
    failures = 0;
    CountFailures(failures);
  }

  int failures = 0;
};

TEST_F(ProofCasesTest, AnswersFailOnlyOnceTheProofIsInAndWinOnlyWhenRight) {
  ExpectPlayedCases(*this, {
      // Before the proof no answer fails, the right one included.
      {640, "tap ClownTag \n tap SealTag \n tap Flower \n tap ElephantTag", 0, false},
      {640, "tap Flower \n tap Bucket \n wait 0.5 \n tap SealTag", 1, false},
      {693, "pinch MoonShield 1.1 \n tap MouseTag \n tap AlienTag", 0, false},
      {693, "pinch MoonShield 1.5 \n wait 1 \n tap AlienTag", 1, false},
      {705, "drag Dog Bear \n wait 1 \n tap RabbitTag \n tap FoxTag", 0, false},
      // One proof found over and over is still one, and the gate stays shut; failures are not heard there.
      {729, "repeat 4 tap LoveNote \n tap AdaTag \n tap BenTag", 0, false},
      // Found again after the gate opened, the proofs keep it open.
      {729, "tap LoveNote \n tap Cup \n tap Cup \n tap LoveNote \n tap LeoTag \n wait 2 \n tap AdaTag", 1, true},
      // Once the case is closed, a wrong name is no failure.
      {729, "tap LoveNote \n tap Cup \n tap AdaTag \n wait 0.5 \n tap BenTag", 0, true},
      {603, "drag Cloth Stage+-260,-170 \n tap ChipmunkTag \n tap PigTag", 0, false},
      {603, "drag Cloth Stage+-260,-170 \n drag Toolbox Stage+150,200 \n tap FlamingoTag", 1, false},
      {692, "drag Torch Ledge \n tap BatTag \n tap MinerTag", 0, false},
      {692, "drag Torch Ledge \n drag Torch Corner \n wait 0.5 \n tap MinerTag", 1, false},
      {722, "drag Ruler Penguin \n wait 1 \n tap GiraffeTag \n tap PenguinTag", 0, false},
      {722, "drag Ruler Sum \n wait 1.5 \n tap TurtleTag", 1, false},
      {694, "tap Tracks \n tap CrabTag \n tap CaptainTag", 0, false},
      {694, "drag Heap Stage+-330,-360 \n tap Tracks \n wait 0.5 \n tap ParrotTag", 1, false},
      {728, "drag Marker1 Print \n wait 1 \n tap KangarooTag \n tap CowTag", 0, false},
      {728, "drag Marker1 Print \n drag Marker2 Flowers \n wait 1 \n tap TractorTag", 1, false},
      // A second card dropped where one already lies is refused, and can still go to the other clue.
      {728, "drag Marker1 Flowers \n wait 1 \n drag Marker2 Flowers \n wait 1 \n drag Marker2 Print \n wait 1 \n tap KangarooTag", 0, true},
      {775, "drag Spoon1 Shaker \n wait 1 \n drag Spoon2 Shaker \n wait 1 \n drag Spoon2 Sugar \n wait 1 \n tap KidTag", 0, true},
      {777, "tap Balloon/Hole \n tap HedgehogTag \n tap EagleTag", 0, false},
      {777, "drag Plaster Stage+-350,-300 \n tap Balloon/Hole \n wait 0.5 \n tap EagleTag", 1, false},
      // The fish to choose from come only with both clues.
      {774, "drag Torch Hook \n wait 1 \n tap Swimmers", 0, false},
      {774, "drag Torch Hook \n drag Magnifier Weed \n wait 1 \n tap LineUp/FishA", 1, false},
      {639, "pinch MugShield 1.4 \n wait 0.5 \n tap MugLens \n tap ParrotTag \n tap BossTag", 0, false},
      // A lens closed with its reset opens again at the next pinch.
      {639,
       "pinch MugShield 1.4 \n wait 0.5 \n tap MugLens \n pinch MugShield 1.4 \n wait 0.5 \n tap MugLens \n "
       "pinch ScreenShield 1.4 \n wait 0.5 \n tap ScreenLens \n tap BossTag",
       1, false},
      // The detector is never kept, and finds nothing that proves where the robot is not.
      {641, "drag Detector Heap1 \n wait 1 \n drag Detector Heap2 \n wait 1 \n tap ProfessorTag", 0, false},
      {641, "drag Detector Heap2 \n wait 1 \n drag Detector Heap3 \n wait 1 \n tap ExplorerTag", 1, false},
      {689, "drag Bulb BlueBoat \n wait 1 \n tap RedTag \n tap BlueTag", 0, false},
      {689, "drag Bulb Lighthouse/Lamp \n wait 1.5 \n tap YellowTag", 1, false},
      {688, "tap RealTag \n tap FakeTag \n tap Banknote/Corner \n tap FakeTag", 0, false},
      // A wrong answer clears the count, and the right one still wins afterwards.
      {688, "drag Magnifier Banknote \n wait 1 \n tap Banknote/Corner \n tap RealTag \n wait 2 \n tap FakeTag", 1, true},
      // The trophy in the second bag is not enough: every bag is looked into first.
      {720, "drag RedBag XRay \n wait 2 \n drag BlueBag XRay \n wait 2 \n tap SwimmerTag", 0, false},
      {720, "drag RedBag XRay \n wait 2 \n drag BlueBag XRay \n wait 2 \n drag YellowBag XRay \n wait 2 \n tap BoxerTag", 1, false},
      {706, "tap Bell \n tap SnailTag \n tap BoyTag", 0, false},
      {706, "tap Bell \n drag Mat Stage+-260,-150 \n wait 0.5 \n tap DogTag", 1, false},
      {775, "drag Spoon1 Sugar \n wait 1 \n tap KidTag \n tap ChefTag", 0, false},
      {775, "drag Spoon1 Shaker \n wait 1 \n drag Spoon2 Sugar \n wait 1 \n tap LadyTag", 1, false},
      // The matching card alone proves nothing until the other three have been ruled out.
      {778, "drag TouristCard Scanner \n wait 2 \n drag KidCard Scanner \n wait 2 \n tap TouristTag", 0, false},
      {776, "drag Lamp Fence \n wait 0.5 \n drag Lamp Gate \n wait 0.5 \n tap GoatTag", 0, false},
      {776, "drag Lamp Fence \n drag Lamp Gate \n drag Lamp Gravel \n wait 0.5 \n tap HorseTag", 1, false},
      {695, "tap Hole \n tap Penguin \n tap SealTag \n tap FoxTag", 0, false},
      {695, "tap Hole \n drag Heap Stage+-330,-120 \n tap Penguin \n wait 0.5 \n tap BearTag", 1, false},
      {704, "tap Hat \n tap Scarecrow \n tap CrowTag \n tap PigTag", 0, false},
      {704, "tap Hat \n drag Straw Stage+-130,-360 \n tap Scarecrow \n wait 0.5 \n tap CowTag", 1, false},
      {707, "tap Bottle \n tap Bubbles \n tap OctopusTag \n tap DadTag", 0, false},
      {707, "tap Bottle \n drag Mat Stage+380,-340 \n tap Bubbles \n wait 0.5 \n tap DuckTag", 1, false},
      {683, "tap BoTag \n drag Magnifier Bo \n wait 1 \n tap LiTag", 0, false},
      // A wrong answer clears the count through the level's own failure, and the case can still be closed.
      {683, "drag Magnifier Bo \n wait 1 \n drag Magnifier Li \n wait 1 \n tap BoTag \n wait 2 \n tap LiTag", 1, true},
      // A right code with one digit changed afterwards no longer opens.
      {555,
       "tap Digit1 \n type 0 \n tap Digit2 \n type 9 \n tap Digit3 \n type 0 \n tap Digit4 \n type 0 \n "
       "key backspace \n type 1 \n tap OpenButton \n wait 2",
       0, false},
      // An entry made before the note is read stands once it has been read.
      {800, "tap Key1 \n tap Key6 \n tap Enter \n tap Memo \n tap Enter", 0, true},
      // A short entry fails and clears the labels, so that the next one starts in the first.
      {800, "tap Memo \n tap Key1 \n tap Enter \n wait 2 \n tap Key1 \n tap Key6 \n tap Enter", 1, true}});
}

TEST_F(ProofCasesTest, AGlowingClueShowsOnlyWhileTheLampIsOverIt) {
  Open(776);
  const Ref<Node> mark = Find("Fence")->Find("Mark");
  Play("drag Lamp Fence \n wait 0.5");
  EXPECT_TRUE(mark->IsActiveSelf());
  Play("drag Lamp Ewe \n wait 0.5");
  EXPECT_FALSE(mark->IsActiveSelf());
  // Lit again, it shows in full colour.
  Play("drag Lamp Fence \n wait 0.5");
  EXPECT_TRUE(mark->IsActiveSelf());
  EXPECT_EQ(mark->Get<Graphic>()->color.a, 1);
}

}  // namespace
}  // namespace mindloft
