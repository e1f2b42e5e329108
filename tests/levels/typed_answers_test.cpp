/*
 * Types answers on the keypad, or taps them in a quiz, and checks that a right answer counts only
 * under the level's own condition: the current year, a proof found first, or the question on show.
 * Waits after each submission leave time for the level to react before its state is read.
 */
#include <chrono>

#include "play/play_test.h"

namespace mindloft {
namespace {

using TypedAnswersTest = PlayTest;

TEST_F(TypedAnswersTest, TheTravellersYearIsTheYearOfTheDayPlayed) {
  using namespace std::chrono;
  // Noon in early February is far from New Year, so the year is 2031 in every time zone.
  host.SetDeviceTime(sys_days(year(2031) / 2 / 3) + hours(12));
  OpenQuestion(74);
  const Ref<Label> counter = Get<Label>("Machine/Counter");
  ASSERT_TRUE(counter);
  Play("tap Key2 \n tap Key0 \n tap Key2 \n tap Key5 \n tap Submit \n wait 1");
  EXPECT_FALSE(IsSolved());
  // Four erasures clear the four digits of the refused 2025 before 2031 is typed.
  Play("repeat 4 tap Erase \n tap Key2 \n tap Key0 \n tap Key3 \n tap Key1 \n tap Submit \n wait 1.2");
  EXPECT_TRUE(IsSolved());
  EXPECT_EQ(counter->Text(), "2031");
}

TEST_F(TypedAnswersTest, TheBubbleProofHoldsOnceTwoDifferentBubblesHaveBurst) {
  const std::pair<const char*, bool> cases[] = {
      {"tap Bubble1", false},
      {"tap Empty \n tap Bubble1", false},
      {"tap Bubble1 \n tap Bubble2", true},
      {"tap Bubble2 \n tap Empty \n tap Bubble1", true},
  };
  for (const auto& [pops, proven] : cases) {
    OpenQuestion(56);
    Play(std::string(pops) + "\n tap Key1 \n tap Key7 \n tap Submit \n wait 0.5");
    EXPECT_EQ(IsSolved(), proven) << pops;
    // The note appears exactly when the right number comes without its proof.
    EXPECT_EQ(static_cast<bool>(Find("PopNote")), !proven) << pops;
  }
}

TEST_F(TypedAnswersTest, TheSecretNumberCountsOncePaintHasMetBothHalves) {
  OpenQuestion(37);
  // The two erasures at the end empty the entry again, so the second try does not type onto the
  // first.
  const std::string answer = "\n tap Key4 \n tap Key7 \n tap Submit \n wait 0.5 \n repeat 2 tap Erase";
  Play("drag Drop1 Paper/Left" + answer);
  EXPECT_TRUE(Find("PaintNote"));
  EXPECT_FALSE(IsSolved());
  Play("drag Drop2 Paper/Right" + answer);
  EXPECT_TRUE(IsSolved());
}

TEST_F(TypedAnswersTest, AQuizAnswerCountsOnlyForTheQuestionOnShow) {
  OpenQuestion(54);
  int failures = 0;
  CountFailures(failures);
  // A second answer while the panels change is not heard, neither a right nor a wrong one.
  Play("tap Board/Q1/Same \n tap Board/Q1/Same \n tap Board/Q1/Stones \n wait 1.2");
  // Had the second tap on Same been heard, the quiz could have moved on twice.
  EXPECT_TRUE(Find("Board/Q2"));
  EXPECT_FALSE(Find("Board/Q3"));
  EXPECT_EQ(failures, 0);
  // A wrong answer keeps the question.
  Play("tap Board/Q2/Six \n wait 1.5 \n tap Board/Q2/Twelve \n wait 1.2 \n tap Board/Q3/Two \n wait 0.5");
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(IsSolved());
  Play("wait 0.5");
  EXPECT_TRUE(IsSolved());
}

}  // namespace
}  // namespace mindloft
