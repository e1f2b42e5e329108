// The rules of the tapping and proving kinds that their levels' solutions never reach.

#include "engine/ui/label.h"
#include "play/base_cell_manager.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

class KindTest : public GameTest {
 protected:
  // Gives an empty text for a button without a label too, so a number that was removed with its
  // label and one that was blanked read the same.
  std::string NumberOn(std::string_view button) {
    const Ref<Label> label = Find(button)->GetInChildren<Label>();
    return label ? label->Text() : "";
  }
  float Distance(std::string_view place, Vec2 point) { return glm::distance(Locate(place), point); }
};

TEST_F(KindTest, OrderedInputNumbersEachButtonOnceAndStartsOverAfterAWrongTap) {
  OpenQuestion(930);
  // The second tap on Suit must not count as the next step, or the attempt would be over before
  // Belt is tapped.
  Play("tap Suit\ntap Suit");
  EXPECT_FALSE(Find("Plea"));
  Play("tap Belt");
  EXPECT_EQ(NumberOn("3") + NumberOn("2"), "12");
  EXPECT_TRUE(Find("Plea"));
  Play("wait 1.1");
  EXPECT_EQ(NumberOn("3") + NumberOn("2"), "");
  EXPECT_TRUE(PlaySolution());
}

TEST_F(KindTest, TheLiarIsJudgedOnlyAfterEveryProofAndProofsOutlastAWrongAnswer) {
  OpenQuestion(931);
  // Joe is the right answer, but Granny's proof is still missing, so the level asks for proof.
  Play("tap Mia/Float\ntap Joe/Float\ntap BlameJoe");
  EXPECT_FALSE(IsSolved());
  EXPECT_TRUE(Find("ProofNote"));
  // The wait lets the note go away. With all three proofs tapped, a wrong name brings no note, and
  // Joe is then accepted without proving anything again.
  Play("wait 2.2\ntap Granny/Float\ntap BlameMia");
  EXPECT_FALSE(IsSolved() || Find("ProofNote"));
  Play("tap BlameJoe");
  EXPECT_TRUE(IsSolved());
}

TEST_F(KindTest, AnIllusionAsksForProofOfTheRightNumberOnly) {
  OpenQuestion(932);
  // The box starts at 3, not at the answer.
  Play("tap Submit");
  EXPECT_FALSE(Find("ProofNote"));
  // Three taps bring the box from 3 to the right number. The note appears now, but the number
  // alone does not solve the level.
  Play("repeat 3 tap Minus\ntap Submit");
  EXPECT_TRUE(Find("ProofNote"));
  EXPECT_FALSE(WaitUntilSolved());
}

TEST_F(KindTest, ARejectedJigsawPieceComesHomeAndCanStillFit) {
  OpenQuestion(933);
  const Vec2 home = Locate("Cone");
  Play("drag Pyjamas RabbitShadow\ndrag Cone OctopusShadow\nwait 4");
  EXPECT_LT(Distance("Cone", home), 1);
  Play("drag Cone WizardShadow\ndrag Glove OctopusShadow");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(KindTest, AJigsawPieceThatFitsRightAfterARejectionDoesNotTurnBack) {
  OpenQuestion(933);
  const Ref<Node> cone = Find("Cone"), slot = Find("WizardShadow");
  const Ref<BaseCellManager> level = cone->GetInParents<BaseCellManager>();
  // The contact is handed straight to the level, without a drag, so that the test decides how long
  // after the rejection the right one follows.
  level->NextStepWithInteraction({cone, Find("OctopusShadow")});
  // Home again, while the turn back of the rejection is still to come.
  Wait(2.6f);
  level->NextStepWithInteraction({cone, slot});
  // Long enough for the pending turn to have come. If it still acted, the cone would no longer lie
  // at the angle of its slot.
  Wait(3);
  EXPECT_NEAR(cone->Angle(), slot->Angle(), 0.1f);
}

TEST_F(KindTest, OneObjectTappedTwiceIsNoPair) {
  OpenQuestion(934);
  Play("repeat 2 tap Butterfly");
  EXPECT_FALSE(WaitUntilSolved());
  Play("tap Butterfly\ntap Caterpillar");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(KindTest, FoundPiecesStayMatchedAndASecondTapDeselects) {
  OpenQuestion(935);
  Play("tap Monkey\ntap Banana\ntap Robot\ntap Juice\ntap Juice");
  EXPECT_TRUE(Find("Juice/Mark"));
  // The second tap on the marked Juice clears its mark, and Monkey, already matched, takes none.
  // The taps that finish the level leave out Monkey and Banana, so their match must have been
  // kept.
  Play("tap Juice\ntap Monkey");
  EXPECT_FALSE(Find("Juice/Mark") || Find("Monkey/Mark"));
  Play("tap Robot\ntap Battery\ntap Waiter\ntap Mosquito");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(KindTest, APlaceCountsOnceInAWay) {
  OpenQuestion(936);
  // The repeated Tower must add nothing to the way, which is solved by the four different places.
  Play("tap Tower\ntap Lair\ntap Tower\ntap Stall\ntap Chapel");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(KindTest, ACoupleHasAnOrderAndItsItemsAlwaysFindTheirPlacesAgain) {
  OpenQuestion(937);
  const Vec2 home = Locate("Dog");
  Play("tap Dog\ntap Fire");
  // The steps below need Dog to be on its way back, so the test stops here if it never leaves the
  // box.
  ASSERT_TRUE(WaitUntil([&] { return Distance("Dog", Locate("LeftBox")) > 100; }));
  for (const bool down : {true, false}) {
    // Touches Dog where it is at that moment and lifts a frame later, in the middle of its flight.
    // That point must not become its new home, which the distance to the recorded one shows at the
    // end.
    down ? Touch(1, Locate("Dog")) : Lift(1);
    Frame();
  }
  Play("wait 1\ntap Dog\nwait 0.3\ntap Dog\nwait 0.3");
  EXPECT_LT(Distance("Dog", home), 1);
  EXPECT_FALSE(WaitUntilSolved());
}

}  // namespace
}  // namespace mindloft
