#include "engine/animation/transition_set.h"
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

TEST_F(DeviceSensorsTest, TurningThePhoneOverWinsEvenIfItIsTurnedBackOrThereIsNoPayOff) {
  for (const bool withPayOff : {true, false}) {
    OpenQuestion(382);
    if (!withPayOff) Get<TransitionSet>("Lullaby")->Destroy();
    Play("tilt left\ntilt upright");
    EXPECT_FALSE(WaitUntilSolved());
    Play("tilt upside-down\ntilt upright");
    EXPECT_TRUE(WaitUntilSolved()) << withPayOff;
  }
}

TEST_F(DeviceSensorsTest, ATiltToEitherSidePoursOnceAndNothingPlaysOnAfterTheWin) {
  OpenQuestion(63);
  // The tea's stream shows once in each pour.
  const Ref<Node> stream = Find("Teapot")->Parent()->Find("Stream");
  int pours = 0;
  afterFrame = [&, was = false]() mutable {
    const bool pouring = stream && stream->IsActive();
    pours += pouring && !was;
    was = pouring;
  };
  Play("tilt right");
  EXPECT_TRUE(WaitUntilSolved());
  Play("wait 1.2");
  EXPECT_TRUE(stream);
  afterFrame = nullptr;
  EXPECT_EQ(pours, 1);
}

}  // namespace
}  // namespace mindloft
