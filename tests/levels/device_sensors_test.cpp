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

// A turn that falls short wins nothing; the whole turn wins, even when turned back at once, and also in a
// template without a pay-off.
TEST_F(DeviceSensorsTest, TheWholeTurnWinsWithOrWithoutAPayOff) {
  const std::tuple<int, const char*, const char*, const char*> turns[] = {
      {382, "TipOut", "tilt left\ntilt upright", "tilt upside-down\ntilt upright"},
      {308, "Stunt", "tilt left\ntilt upside-down\ntilt right\ntilt upright\ntilt right\ntilt upright",
       "tilt right\ntilt upside-down\ntilt left\ntilt upright"},
  };
  for (const auto& [question, payOff, partial, whole] : turns) {
    for (const bool withPayOff : {true, false}) {
      OpenQuestion(question);
      if (!withPayOff) Get<TransitionSet>(payOff)->Destroy();
      Play(partial);
      EXPECT_FALSE(WaitUntilSolved()) << question;
      Play(whole);
      EXPECT_TRUE(WaitUntilSolved()) << question << (withPayOff ? "" : " without a pay-off");
    }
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
