/*
 * Checks three ways of reading a gesture from a node's own transform: a handle whose position
 * drives a clamped value, a pose judged by angle and scale, and a shield whose scale crosses a
 * mark. The helpers keep no memory of their own here. The caller passes in a flag, watching or
 * past, which must live on from one call to the next.
 */
#include "mechanics/drag_drive.h"
#include "mechanics/pinch_mark.h"
#include "mechanics/turned_pose.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using GestureMoves = EngineTest;

TEST_F(GestureMoves, AHandleDrivesItsValueOnceAcrossTheThreshold) {
  const Ref<Node> handle = MakeOnCanvas("{at: [0, 0], size: 100}");
  // A fill that empties as the handle is pulled down, gone below a half after a pull of 200.
  const DragDrive drive{.axis = 1,
                        .start = handle->Position().y,
                        .offset = 1,
                        .rate = -1.f / 200,
                        .min = 0.2f,
                        .max = 1,
                        .threshold = 0.5f,
                        .rising = false};
  bool watching = true;
  const auto pullTo = [&](float y) {
    handle->SetAnchoredPosition({0, y});
    return Drive(watching, drive, *handle, {});
  };
  EXPECT_FLOAT_EQ(pullTo(50), 1);
  // A pull of 199 leaves 1 - 199/400 = 0.5025, still above the half, and 201 leaves 0.4975.
  // Crossing ends the watching, yet the value goes on following the handle down to its minimum.
  EXPECT_NEAR(pullTo(-199), 0.5025f, 1e-4f);
  EXPECT_TRUE(watching);
  EXPECT_NEAR(pullTo(-201), 0.4975f, 1e-4f);
  EXPECT_FALSE(watching);
  EXPECT_FLOAT_EQ(pullTo(-1000), 0.2f);

  // The limits must let the value get strictly beyond the threshold. A falling drive whose minimum
  // equals the threshold can never pass, nor can a rising one whose maximum equals it.
  EXPECT_TRUE(drive.CanPass());
  for (const float min : {0.5f, 0.7f})
    EXPECT_FALSE((DragDrive{.min = min, .threshold = 0.5f, .rising = false}.CanPass()));
  EXPECT_FALSE((DragDrive{.min = -90, .max = 5, .threshold = 5}.CanPass()));
  EXPECT_TRUE((DragDrive{.min = -90, .max = 5.5f, .threshold = 5}.CanPass()));
}

TEST_F(GestureMoves, APoseIsJudgedOnTheAngleWithinOneTurnAndStrictLimits) {
  const Ref<Node> thing = MakeOnCanvas("{size: 100}");
  const TurnedPose pose{.angle = 270, .tolerance = 10, .scale = 3};
  // -90 and 630 are 270 seen a full turn away. A difference of exactly 10 is already too much, and
  // a scale of exactly 3 is too little.
  const std::tuple<float, float, bool> cases[] = {
      {270, 3.1f, true},  {-90, 3.1f, true},  {630, 3.1f, true}, {261, 3.1f, true}, {279, 3.1f, true},
      {260, 3.1f, false}, {280, 3.1f, false}, {270, 3, false},   {90, 5, false},
  };
  for (const auto& [angle, scale, held] : cases) {
    thing->SetAngle(angle);
    thing->SetLocalScale(scale);
    EXPECT_EQ(pose.IsHeldBy(*thing), held) << angle << " at " << scale;
  }
  EXPECT_FLOAT_EQ(WithinOneTurn(-720), 0);
}

TEST_F(GestureMoves, AShieldHeldPastItsMarkPlaysItsSetOnceForEachCrossing) {
  const Ref<Node> shield = MakeOnCanvas("{size: 100}");
  const Ref<Node> counter = MakeOnCanvas("{at: [0, 0], size: 10, transitions: [{move: ., by: [10, 0], in: 0}]}");
  const PinchMark mark{.scale = 1.2f};
  bool past = false;
  const auto holdAt = [&](float scale, int frames) {
    shield->SetLocalScale(scale);
    for (int i = 0; i < frames; ++i) {
      PlayAtEachCrossing(past, *shield, mark, TransitionsOf(counter));
      Wait(0.05f);
    }
  };
  holdAt(1.2f, 3);
  EXPECT_FLOAT_EQ(counter->AnchoredPosition().x, 0);
  holdAt(1.3f, 5);
  EXPECT_FLOAT_EQ(counter->AnchoredPosition().x, 10);
  // A single frame below the mark is enough to arm the next crossing, while the many frames above
  // it play the set just once.
  holdAt(1, 1);
  holdAt(1.5f, 5);
  EXPECT_FLOAT_EQ(counter->AnchoredPosition().x, 20);
}

}  // namespace
}  // namespace mindloft
