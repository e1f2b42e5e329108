/*
 * Checks how the detective questions count failures, and calls two helpers of the proof gate
 * directly: JudgeOption, which judges a chosen option, and ProofRequest, which looks up a set by
 * node. The fixture's Open hands back the level's manager and hooks its onFailed, so each test
 * reads failures after playing steps or judging options.
 */
#include "mechanics/proof_gate.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

// Opens questions with a failure counter attached. Open sets the counter to zero before it adds
// the handler, so rows of a table do not add up.
class DetectiveTest : public GameTest {
 protected:
  /// Opens the question with no failures counted.
  Ref<BaseCellManager> Open(int question) {
    OpenQuestion(question);
    failures = 0;
    const Ref<BaseCellManager> level = Find("Stage")->GetInParents<BaseCellManager>();
    level->onFailed.Add(level, [this] { ++failures; });
    return level;
  }

  int failures = 0;
};

TEST_F(DetectiveTest, WrongMovesFailAsOftenAsTheyShouldAndNeverWin) {
  // None of the rows may win. In 387 the StarKey visits HeartLock, DropLock and HeartLock again in
  // one press, which makes three failures: coming back to a wrong lock counts anew. In 389 the
  // magnifier beside the signature leaves both tags without effect, while on it the QueenTag
  // fails.
  const struct {
    int question;
    const char* steps;
    int failures;
  } cases[] = {
      {379, "tap Hat \n tap Sled \n tap Stool \n tap Owl", 0},
      {379, "tap Hat \n tap Sled \n tap Stool \n tap Penguin", 1},
      // A key held on a wrong lock fails once; an open door ignores the other key.
      {387, "press HeartKey \n move StarLock \n wait 3 \n release", 1},
      {387,
       "press StarKey \n move HeartLock \n wait 1.2 \n move DropLock \n wait 1.2 \n move HeartLock \n "
       "release",
       3},
      {387, "drag StarKey StarLock \n drag HeartKey Stage+350,270", 0},
      {388, "repeat 3 swipe FoxArea down \n tap FrogOption", 0},
      {388, "swipe FoxArea down \n swipe FrogArea left", 1},
      {388, "swipe FoxArea down \n swipe FrogArea down \n swipe PigArea down \n swipe FoxArea up", 0},
      {389, "drag Magnifier Signature+120,0 \n tap JesterTag \n tap PrinceTag", 0},
      {389, "drag Magnifier Signature \n tap QueenTag", 1},
      // No statue is photographed twice running, and none during a flash.
      {390, "press Camera \n move MuseSpot \n wait 4 \n release", 1},
      {390, "drag Camera MuseSpot HeroSpot", 1},
      {393, "tap FootBox \n tap Three", 1},
      {394, "repeat 3 tap Stage+0,-250 \n tap HankOption \n tap DocOption", 0},
      {394, "tap HankHat \n tap DollyHat \n tap DocHat \n tap DollyOption", 1}};
  for (const auto& wrong : cases) {
    Open(wrong.question);
    Play(std::string(wrong.steps) + "\n wait 1.5");
    EXPECT_EQ(failures, wrong.failures) << wrong.steps;
    EXPECT_FALSE(IsSolved()) << wrong.steps;
  }
}

TEST_F(DetectiveTest, AStrayOptionFailsOnlyWhereTheOptionsAreNotCounted) {
  const Ref<BaseCellManager> level = Open(393);
  // With a count of 3 the options run from 0 to 2, so -1 and 3 are both strays and are refused
  // without a failure.
  for (const int stray : {-1, 3}) EXPECT_FALSE(JudgeOption(*level, stray, {.right = 1, .count = 3}));
  EXPECT_EQ(failures, 0);
  EXPECT_FALSE(JudgeOption(*level, 3, {.right = 1}));
  EXPECT_EQ(failures, 1);
}

TEST_F(DetectiveTest, AWrongOptionClearsTheCountOnlyWhereTheLevelFailsByItself) {
  const Ref<BaseCellManager> level = Open(393);
  // The count is set by hand, so that the two judgements can show whether they leave it at 1 or
  // clear it to 0.
  level->stepSize = 1;
  JudgeOption(*level, 0, {.right = 1});
  EXPECT_EQ(level->stepSize, 1);
  Play("wait 2");
  JudgeOption(*level, 0, {.right = 1, .wrong = WrongAnswer::ClearsCount});
  EXPECT_EQ(level->stepSize, 0);
  EXPECT_EQ(failures, 2);
}

TEST_F(DetectiveTest, TheRequestForAProofStartsUnderItsNodeWhereItHasNoSetOfItsOwn) {
  Open(393);
  // The same node gives nothing with On and something with Under, so the set found here belongs to
  // a node below Stage. A null node gives nothing.
  EXPECT_FALSE(ProofRequest(Find("Stage"), HintAt::On));
  EXPECT_TRUE(ProofRequest(Find("Stage"), HintAt::Under));
  EXPECT_FALSE(ProofRequest(nullptr, HintAt::Under));
}

}  // namespace
}  // namespace mindloft
