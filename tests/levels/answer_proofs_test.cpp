/*
 * Plays counting, choice and code questions by touch script and checks that a right answer wins
 * only once its proof is gathered. A test opens a question by number, lets Play run the steps,
 * then reads the notes on screen, IsSolved and, in some tests, a failure count. Tables reopen the
 * question for each row, so nothing tapped in one row helps the next.
 */
#include "engine/core/random.h"
#include "play/play_test.h"

namespace mindloft {
namespace {

using AnswerProofsTest = PlayTest;

TEST_F(AnswerProofsTest, EachSheepCountsOnceHoweverOftenItIsTapped) {
  OpenQuestion(31);
  // The closing 0.6 seconds come before the tap on Bush/Hidden, which the script below adds to
  // complete the count.
  const std::string countAll =
      "tap Flock/1 \n tap Flock/2 \n tap Flock/3 \n tap Flock/4 \n tap PeekerButton \n tap Bush \n wait 0.6 "
      "\n";
  // Tapping one sheep six times is no count of six.
  Play("repeat 6 tap Flock/1 \n repeat 6 tap Plus \n tap Submit \n wait 0.2");
  EXPECT_TRUE(Find("CountNote"));
  EXPECT_FALSE(IsSolved());
  // Nor does tapping past the answer undo the count.
  Play(countAll + "tap Bush/Hidden \n repeat 4 tap Flock/2 \n tap Submit \n wait 0.5");
  // The second script has no tap on Plus, so the six entered earlier has to survive the refused
  // Submit.
  EXPECT_TRUE(IsSolved());
}

TEST_F(AnswerProofsTest, TheProposerCountsOnlyOnceTheRingIsFound) {
  // Ben is tried twice: before the flowers give up the ring he costs a failure and brings the
  // note, afterwards he wins. Max, tapped after the ring, fails without a note.
  const struct {
    const char* steps;
    int failures;
    bool asks, wins;
  } cases[] = {
      {"tap BenButton", 1, true, false},
      {"tap Ben/Flowers \n wait 0.8 \n tap MaxButton", 1, false, false},
      {"tap Ben/Flowers \n wait 0.8 \n tap BenButton", 0, false, true},
  };
  for (const auto& test : cases) {
    OpenQuestion(318);
    int failures = 0;
    CountFailures(failures);
    Play(std::string(test.steps) + "\n wait 0.3");
    EXPECT_EQ(failures, test.failures) << test.steps;
    EXPECT_EQ(static_cast<bool>(Find("RingNote")), test.asks) << test.steps;
    EXPECT_EQ(IsSolved(), test.wins) << test.steps;
  }
}

TEST_F(AnswerProofsTest, ACaseFailsAnAnswerBeforeEveryClueAndAsksOnlyWhileOneIsMissing) {
  // In 324 the Bee fails with only the doorbell rung, while the Zebra at that point brings a note
  // and no failure. With Mud tapped too, the Zebra neither fails nor asks.
  const struct {
    int question;
    const char* steps;
    int failures;
    bool asks;
  } cases[] = {
      {324, "tap Doorbell \n tap Bee", 1, false},
      {324, "tap Doorbell \n tap Zebra", 0, true},
      {324, "tap Doorbell \n tap Mud \n tap Zebra", 0, false},
      {325, "tap Book \n tap Lamp \n tap Teddy \n tap Puppy", 1, false},
      {325, "tap Book \n tap Lamp \n tap Teddy \n tap Bin \n tap Fish", 0, false},
  };
  for (const auto& test : cases) {
    OpenQuestion(test.question);
    int failures = 0;
    CountFailures(failures);
    Play(std::string(test.steps) + "\n wait 0.3");
    EXPECT_EQ(failures, test.failures) << test.steps;
    EXPECT_EQ(static_cast<bool>(Find("ClueNote") || Find("PieceNote")), test.asks) << test.steps;
    EXPECT_FALSE(IsSolved()) << test.steps;
  }
}

TEST_F(AnswerProofsTest, TheClockCodeIsJudgedKeyByKeyAfterExactlySixPresses) {
  OpenQuestion(322);
  int failures = 0;
  CountFailures(failures);
  // A 12 typed as a 1 and a 2 is two presses, and a seventh press before the entry clears is not heard.
  Play("tap Key3 \n tap Key9 \n tap Key7 \n tap Key1 \n tap Key2 \n tap Key1 \n tap Key10");
  // The first six presses read 3, 9, 7, 1, 2, 1 and fail as one entry; the seventh, Key10, adds no
  // second failure.
  EXPECT_EQ(failures, 1);
  Play("wait 0.6");
  EXPECT_FALSE(Get<Label>("Display/S1/Digit")->IsEnabled()) << "the entry clears";
  // Clearing in the middle of an entry starts it afresh.
  Play("tap Key3 \n tap Key9 \n tap ClearKey \n tap Key3 \n tap Key9 \n tap Key7 \n tap Key12 \n tap Key1");
  EXPECT_EQ(TextOf("Display/S4/Digit"), "12");
  Play("tap Key10 \n wait 0.3");
  // The entry 3, 9 that was cleared halfway cost nothing, so the count still stands at one from
  // the first script.
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(IsSolved());
}

TEST_F(AnswerProofsTest, FatherAndSonAreConfirmedOnlyTogetherInEitherOrder) {
  const std::pair<const char*, bool> cases[] = {
      {"tap Grandpa \n tap Grandpa \n tap Confirm", false},
      {"tap GreatGrandpa \n tap Dad \n tap Confirm", false},
      {"tap Grandpa \n tap GreatGrandpa \n tap Confirm", true},
  };
  for (const auto& [taps, wins] : cases) {
    OpenQuestion(323);
    Play(std::string(taps) + "\n wait 2");
    EXPECT_EQ(IsSolved(), wins) << taps;
  }
}

TEST_F(AnswerProofsTest, TheToothpicksLieWhereTheirRuleAllowsAndOneSeedGivesOnePile) {
  OpenQuestion(339);
  const auto pile = [&](uint64_t seed) {
    // The seed has to be set before the question opens, since opening it draws the pile.
    Random::Shared().Seed(seed);
    OpenQuestion(339);
    Play("wait 0.2");
    std::vector<Vec3> places;
    const Vec3 model = Find("Pile/Pick")->LocalPosition();
    for (const Ref<Node>& pick : Find("Pile")->Children()) {
      const Vec3 offset = pick->LocalPosition() - model;
      EXPECT_TRUE(offset.x >= 0 && offset.x <= 350 && offset.y >= 0 && offset.y <= 400);
      // The allowed area is an L: an offset of (300, 250) passes, while (300, 100) lies within the
      // outer bounds but in the corner that is cut out.
      EXPECT_TRUE(offset.x <= 200 || offset.y >= 200) << "far across, yet low";
      places.push_back(offset);
    }
    // The model pick is itself a child of the pile, so it is one of the 248, with an offset of
    // zero.
    EXPECT_EQ(places.size(), 248u);
    return places;
  };
  EXPECT_EQ(pile(7), pile(7));
}

}  // namespace
}  // namespace mindloft
