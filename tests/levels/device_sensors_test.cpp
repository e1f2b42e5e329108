#include "engine/ui/button.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using DeviceSensorsTest = GameTest;

constexpr char PutTheDoughIn[] = "tap StartButton\nwait PressArea\ndrag Dough PressArea\nwait 0.6";

TEST_F(DeviceSensorsTest, ThePressWaitsForTheDoughAndAShakeAlongTheLength) {
  OpenQuestion(65);
  Play("shake y\nwait 0.5\nshake y");
  Play(PutTheDoughIn);
  Play("shake x\nwait 0.5\nshake");
  EXPECT_FALSE(WaitUntilSolved());
  Play("shake y");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(DeviceSensorsTest, TheStartButtonPressesOnceTheDoughIsIn) {
  OpenQuestion(65);
  Play(PutTheDoughIn);
  Play("tap StartButton");
  EXPECT_FALSE(Get<Button>("StartButton")->Interactable());
  EXPECT_TRUE(WaitUntilSolved());
}

}  // namespace
}  // namespace mindloft
