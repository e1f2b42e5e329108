#include "support/game_test.h"

namespace mindloft {
namespace {

using TapsAndTouchesPartsTest = EngineTest;

TEST_F(TapsAndTouchesPartsTest, ThingsTappedTwiceCountOnceAndTwoAtOnceStillFinish) {
  const Ref<Node> level = MakeOnCanvas(R"({name: Level, size: 1000, Level670CellManager: {transition: Done},
      children: [{name: Done, active: false, size: 10, transitions: [{show: Done}]},
        {size: 150, Tappable: {onTap: IncreaseTap}, Level670TapDetector: {cellManager: ^},
         each: [{name: A, at: [-300, 0]}, {name: B, at: [-100, 0]}, {name: C, at: [100, 0]}, {name: D, at: [300, 0]}]}]})");
  Play("tap A\ntap A\ntap A\ntap B\ntap B\nwait 0.5");
  EXPECT_FALSE(level->Find("Done")->IsActiveSelf());
  // The two things that finish together take the count from two to four.
  Play("tap C\ntap D\ntap C D\nwait 0.5");
  EXPECT_TRUE(level->Find("Done")->IsActiveSelf());
}

}  // namespace
}  // namespace mindloft
