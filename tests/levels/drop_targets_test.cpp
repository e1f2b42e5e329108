/*
 * Checks how drops are counted and when the count lets the ending begin. Most tests read stepSize
 * after a wrong try, after the valid drops and around the last one, so a drop that counts twice,
 * too early or not at all shows up at the step where it happens. Tables run the same sequence over
 * several questions, reopening the level for each row.
 */
#include "engine/animation/animator.h"
#include "play/play_test.h"

namespace mindloft {
namespace {

using DropTargetsTest = PlayTest;

/// Two pieces that land in one frame both count, and the scene of the second count still opens the way on,
/// also when they take the count from one to three.
TEST_F(DropTargetsTest, TheSecondDropOpensTheWayOnEvenWhenTwoLandAtOnce) {
  // Two fingers reach the target in 0.02 seconds to make both drops land together. In 607 this
  // takes the count from 0 to 2; in 669 the mushroom goes first, so the pair takes it from 1 to 3
  // and passes over 2.
  const struct {
    int question;
    const char *wrongTry, *toTheMiddle;
    int countThere;
    const char* lastDrop;
  } cases[] = {
      {607, "tap Camel \n drag Crate Camel", "press 1 Sack1 \n press 2 Sack2 \n move 1 Camel 2 Camel in 0.02",
       2, "wait Straw \n drag Straw Camel"},
      {828, "drag Cat Balcony", "press 1 Stool \n press 2 Crate \n move 1 Steps 2 Steps in 0.02", 2,
       "drag Cat Balcony"},
      {813, "drag Lamp Case \n drag Cat Case",
       "press 1 Shirt \n press 2 Shorts \n move 1 Case 2 Case in 0.02", 2, "drag Cat Case"},
      {669, "drag Kiss Frog \n drag Frog Cauldron",
       "drag Mushroom Cauldron \n press 1 Herb \n press 2 Eye \n move 1 Cauldron 2 Cauldron in 0.02", 3,
       "drag Frog Cauldron"},
  };
  for (const auto& [question, wrongTry, toTheMiddle, countThere, lastDrop] : cases) {
    OpenQuestion(question);
    Play(wrongTry);
    Play("wait 1");
    // The wrong try has to leave the count at zero, or the numbers checked after the double drop
    // would be off.
    EXPECT_EQ(Logic().stepSize, 0) << question;
    Play(toTheMiddle);
    // The fingers are still down after the moves, so the drops are completed only by this release.
    Play("release \n wait 1");
    EXPECT_EQ(Logic().stepSize, countThere) << question;
    EXPECT_FALSE(IsSolved()) << question;
    Play(lastDrop);
    EXPECT_TRUE(WaitUntilSolved()) << question;
  }
}

/// Whether the drop itself counts is the class's rule; the scene that it starts counts the rest.
TEST_F(DropTargetsTest, TheSceneOfADropCountsWhatTheDropDoesNot) {
  const struct {
    int question;
    const char *wrongTry, *drop;
    int countedByTheDrop;
  } cases[] = {
      {453, "drag Scissors Pencil \n tap Beaver", "drag Pencil Beaver", 0},
      {554, "drag Letter Postbox \n drag Bottle Island", "drag Letter Dove", 1},
  };
  for (const auto& [question, wrongTry, drop, countedByTheDrop] : cases) {
    OpenQuestion(question);
    Play(wrongTry);
    Play("wait 1");
    EXPECT_EQ(Logic().stepSize, 0) << question;
    Play(drop);
    // Read straight after the drop, before any wait, because the scene adds its share later: the
    // drop in 453 counts 0 at this point and the one in 554 counts 1.
    EXPECT_EQ(Logic().stepSize, countedByTheDrop) << question;
    EXPECT_FALSE(IsSolved()) << question;
    EXPECT_TRUE(WaitUntilSolved()) << question;
    // Once solved, the drop and its scene together have reached the full count and not gone past
    // it.
    EXPECT_EQ(Logic().stepSize, Logic().questionStepSize) << question;
  }
}

/// Drops short of the count change nothing that shows; the last one plays the finale.
TEST_F(DropTargetsTest, TheFinaleWaitsForTheLastDrop) {
  // In 553 the rock meets the coconut three times in one drag, moving away each time, and the
  // fourth meeting is the last drop. In 634 four pieces go in before the purple one.
  const struct {
    int question;
    const char *shortOfIt, *finale, *lastDrop;
  } cases[] = {
      {553, "drag Rock Coconut Stage-250,-150 Coconut Stage-250,-150 Coconut Stage-250,-150", "Open",
       "drag Rock Coconut"},
      {634, "drag Cat Washer \n drag Red Washer \n drag Teal Washer \n drag Yellow Washer", "CleanRed",
       "drag Purple Washer \n wait 2"},
  };
  for (const auto& [question, shortOfIt, finale, lastDrop] : cases) {
    OpenQuestion(question);
    Play(shortOfIt);
    Play("wait 1");
    EXPECT_FALSE(Find(finale)) << question;
    Play(lastDrop);
    Play("wait 0.5");
    EXPECT_TRUE(Find(finale)) << question;
    EXPECT_TRUE(WaitUntilSolved()) << question;
  }
}

TEST_F(DropTargetsTest, AnAstronautWhoBoardsStopsDrifting) {
  OpenQuestion(570);
  // Two are dragged to the rocket but the count is 1, so the alien does not count. Ben, left
  // outside, keeps his Animator.
  Play("drag Alien Rocket \n drag Amy Rocket \n wait 1");
  EXPECT_FALSE(Get<Animator>("Amy"));
  EXPECT_TRUE(Get<Animator>("Ben"));
  EXPECT_EQ(Logic().stepSize, 1);
}

TEST_F(DropTargetsTest, EachLampCountsOnceAndTheSnufferGoesHomeWhenLetGo) {
  OpenQuestion(821);
  const Vec3 home = Find("Snuffer")->Position();
  // One sweep through two points raises the count by 4. Repeating it must leave the count there,
  // and the other side of the stage is still needed for the win.
  Play("drag Snuffer Stage-300,-210 Stage-120,-190 \n wait 1");
  EXPECT_EQ(Logic().stepSize, 4);
  EXPECT_EQ(Find("Snuffer")->Position(), home);
  Play("drag Snuffer Stage-300,-210 Stage-120,-190 \n wait 1");
  EXPECT_EQ(Logic().stepSize, 4) << "a lamp counted twice";
  EXPECT_FALSE(IsSolved());
  Play("drag Snuffer Stage+110,-210 Stage+340,-190");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(DropTargetsTest, TheCoinStaysFreeAndTheBoothHandsOutOneTicketAtATime) {
  OpenQuestion(602);
  // Gives each ticket's name if it can be found and a dash if not, so one string shows both which
  // ticket is out and that it is the only one.
  const auto tickets = [&] {
    std::string shown;
    for (const char* name : {"GhostTicket", "SharkTicket", "DentistTicket"}) shown += Find(name) ? name : "-";
    return shown;
  };
  Play("drag Coin Ghost \n wait 0.5");
  EXPECT_EQ(tickets(), "GhostTicket--");
  // The coin is used three more times, which shows that no booth keeps it and that each new ticket
  // replaces the one before.
  Play("drag Coin Shark \n wait 0.5 \n drag Coin Ghost \n wait 0.5 \n drag Coin Shark \n wait 0.5");
  EXPECT_EQ(tickets(), "-SharkTicket-");
  EXPECT_FALSE(IsSolved());
  Play("drag Coin Dentist");
  EXPECT_TRUE(WaitUntilSolved());
}

}  // namespace
}  // namespace mindloft
