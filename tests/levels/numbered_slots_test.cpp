/*
 * Plays question 268, where three runners are dragged to numbered slots. A placed runner can be
 * taken back with a button of his own number, and a full but wrong podium sends everyone home.
 */
#include "play/play_test.h"

namespace mindloft {
namespace {

class NumberedSlotsTest : public PlayTest {
 protected:
  void SetUp() override {
    OpenQuestion(268);
    CountFailures(failures);
  }
  Vec3 At(std::string_view path) const { return Find(path)->Position(); }

  int failures = 0;
};

TEST_F(NumberedSlotsTest, ATakenBackRunnerFreesItsPlaceForAnother) {
  const Vec3 home = At("Runners/3");
  // The button for runner 3 appears once he is placed, hence the wait before the tap.
  Play("drag Balloons Stage+300,230 \n drag Runners/3 Slots/2 \n wait Back3 \n tap Back3 \n wait 0.5");
  EXPECT_EQ(At("Runners/3"), home);
  EXPECT_FALSE(Find("Back3"));

  // Slot 2 was runner 3's a moment ago, so runner 2 fits only if it was freed.
  Play("drag Runners/2 Slots/2 \n drag Runners/3 Slots/1 \n drag Runners/1 Slots/3 \n wait 0.3");
  EXPECT_LT(glm::distance(At("Runners/2"), At("Slots/2")), 1);
  EXPECT_TRUE(WaitUntilSolved());
  EXPECT_EQ(failures, 0);
}

TEST_F(NumberedSlotsTest, AWrongPodiumSendsEveryoneHomeAndCanBeDoneAgain) {
  const Vec3 home = At("Runners/1");
  // Runner 2 is right here, while 1 and 3 are swapped. Even so, nobody may keep his place.
  Play("drag Runners/1 Slots/1 \n drag Runners/2 Slots/2 \n drag Runners/3 Slots/3 \n wait 1");
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(At("Runners/1"), home);
  EXPECT_FALSE(Find("Back1") || Find("Back2") || Find("Back3"));
  EXPECT_FALSE(IsSolved());

  Play("wait 2 \n drag Runners/3 Slots/1 \n drag Runners/2 Slots/2 \n drag Runners/1 Slots/3");
  EXPECT_TRUE(WaitUntilSolved());
}

}  // namespace
}  // namespace mindloft
