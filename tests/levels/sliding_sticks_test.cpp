#include "play/play_test.h"

namespace mindloft {
namespace {

class SlidingSticksTest : public PlayTest {
 protected:
  void Open() {
    OpenQuestion(13);
    failures = 0;
    CountFailures(failures);
  }
  int failures = 0;

  static float X(std::string_view stick) { return Logic().Owner().Find(stick)->AnchoredPosition().x; }
};

TEST_F(SlidingSticksTest, AStickSnapsOnlyOntoAFreeLineAndCountsOnlyOnOne) {
  Open();
  // Onto the line of the upright beside it: back where it came from.
  Play("drag Upper3 Upper3-220,0 \n wait 1");
  EXPECT_NEAR(X("Upper3"), 330, 1);
  // Halfway between two lines: it stays there, and fills neither.
  Play("drag Upper3 Upper3-550,0 \n wait 1");
  EXPECT_NEAR(X("Upper3"), -220, 1);
  Play("drag Lower1 Lower1+220,0 \n wait 1");
  EXPECT_FALSE(IsSolved());

  Play("drag Upper3 Upper3-110,0");
  EXPECT_TRUE(WaitUntilSolved());
  EXPECT_NEAR(X("Upper3"), -330, 1);
}

TEST_F(SlidingSticksTest, TheAgeCanBeTypedInstead) {
  for (const auto& [keys, wins] :
       {std::pair{"tap Key9 \n tap Key2", false}, {"tap Key9 \n tap Key5", true}}) {
    Open();
    Play(std::string(keys) + "\n tap Submit");
    EXPECT_EQ(WaitUntilSolved(), wins) << keys;
    EXPECT_EQ(failures, wins ? 0 : 1) << keys;
  }
}

}  // namespace
}  // namespace mindloft
