/*
 * Feeds shakes and tilts to questions that listen to the device's sensors and checks which motions
 * win, in which order and how often they take effect. Scripts imitate the sensors with shake and
 * tilt steps mixed with taps and drags. WaitUntilSolved serves both ways: a false result shows
 * that a motion was not enough.
 */
#include <fmt/core.h>

#include "engine/animation/transition_set.h"
#include "engine/ui/button.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using DeviceSensorsTest = GameTest;

// Taps StartButton once and waits for PressArea to appear before dragging the can there; the tests
// go on from this state.
constexpr char PutTheCanIn[] = "tap StartButton\nwait PressArea\ndrag Can PressArea\nwait 0.6";

TEST_F(DeviceSensorsTest, ThePressWaitsForTheCanAndAShakeAlongTheLength) {
  OpenQuestion(65);
  Play("shake y\nwait 0.5\nshake y");
  Play(PutTheCanIn);
  // The can is in by now, yet a shake along x and one without an axis do not press it; only the
  // next shake along y does.
  Play("shake x\nwait 0.5\nshake");
  EXPECT_FALSE(WaitUntilSolved());
  Play("shake y");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(DeviceSensorsTest, TheStartButtonPressesOnceTheCanIsIn) {
  OpenQuestion(65);
  Play(PutTheCanIn);
  // This is the second tap on the button, as the script above has used the first to bring up the
  // press.
  Play("tap StartButton");
  EXPECT_FALSE(Get<Button>("StartButton")->Interactable());
  EXPECT_TRUE(WaitUntilSolved());
}

// A turn that falls short wins nothing; the whole turn wins, even when turned back at once, and also in a
// template without a pay-off.
TEST_F(DeviceSensorsTest, TheWholeTurnWinsWithOrWithoutAPayOff) {
  // In 308 the partial row passes the same four positions as the whole one but the other way
  // round, so the direction of the turn matters too. The whole turn is played on the same level
  // after the partial one, which therefore must not spoil it.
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

TEST_F(DeviceSensorsTest, ATiltToEitherSideSlidesTheCatThatWayOnceAndNothingPlaysOnAfterTheWin) {
  for (const auto& [side, way] : {std::pair{"left", -1.f}, {"right", 1.f}}) {
    SCOPED_TRACE(side);
    OpenQuestion(63);
    // The cat tips over once in each slide.
    const Ref<Node> cat = Find("Cat");
    int slides = 0;
    // The flag is kept from frame to frame, so only the change from upright to tipped counts:
    // frames of 0, 20, 30, 5 degrees make one slide, not two.
    afterFrame = [&, was = false]() mutable {
      const bool tipped = cat && std::abs(DeltaAngle(0, cat->Angle())) > 10;
      slides += tipped && !was;
      was = tipped;
    };
    Play(fmt::format("tilt {}", side));
    EXPECT_TRUE(WaitUntilSolved());
    // The extra time after the win would let a second slide show up in the count.
    Play("wait 1.2");
    ASSERT_TRUE(cat);
    afterFrame = nullptr;
    EXPECT_EQ(slides, 1);
    // Multiplying by the direction lets one check serve both sides: a cat at -150 after a tilt to
    // the left gives 150.
    EXPECT_GT(cat->LocalPosition().x * way, 100);
  }
}

}  // namespace
}  // namespace mindloft
