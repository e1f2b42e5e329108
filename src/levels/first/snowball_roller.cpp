// A roller that is a snowball: it grows with every roll, and on the first one its picture fills up.

#include <algorithm>

#include "engine/content/field_check.h"
#include "engine/ui/image.h"
#include "mechanics/kinds/roller_controller.h"

namespace mindloft {

class Level370SnowBallRollerController : public RollerController {
  COMPONENT(Level370SnowBallRollerController, RollerController)
  FIELDS(QuarterFullSnowball, HalfFullSnowball, FullSnowball, IncreaseInSizeAtRoll, QuarterSnowballScales,
         HalfSnowballScales, FullSnowballScales, Intervals)

  Ref<Image> QuarterFullSnowball, HalfFullSnowball, FullSnowball;
  float IncreaseInSizeAtRoll = 0.15f;
  /// The fill of each picture at the start and the end of its phase.
  std::vector<float> QuarterSnowballScales{0, 0.34f}, HalfSnowballScales{0.2f, 0.7f},
      FullSnowballScales{0.5f, 1};
  /// The share of the roll that each phase takes.
  std::vector<float> Intervals{1 / 3.f, 1 / 3.f, 1 / 3.f};

  void CheckFields(const FieldCheck& check) const override {
    for (const auto& [scales, name] : {std::pair(&QuarterSnowballScales, "QuarterSnowballScales"),
                                       {&HalfSnowballScales, "HalfSnowballScales"},
                                       {&FullSnowballScales, "FullSnowballScales"}}) {
      check.Require(scales->size() == 2, name, "needs the fill at the start and at the end");
    }
    check.Require(
        Intervals.size() == 3 && std::ranges::all_of(Intervals, [](float share) { return share > 0; }),
        "Intervals", "needs three shares of more than 0");
  }

  /// Rolls as any roller does, and grows by its share beside it. The last frame may overshoot the roll's
  /// time; the growth stops at its end all the same, and the ball keeps its depth, through which it is hit.
  Routine RollCoroutine(SegmentProperties currentSegment, float duration) override {
    Run(RollerController::RollCoroutine(currentSegment, duration));
    const float rollTime = currentSegment.scale * duration;
    const Vec3 start = Owner().LocalScale();
    const Vec2 target = Vec2(start) * (1 + IncreaseInSizeAtRoll);
    if (currentSegment.segmentId > 2) co_return;
    for (float time = 0; time < rollTime;) {
      time += Time::Delta();
      const float progress = std::min(time / rollTime, 1.f);
      if (currentSegment.segmentId == 0) FillUp(progress);
      Owner().SetLocalScale(Vec3(glm::mix(Vec2(start), target, progress), start.z));
      co_await NextFrame();
    }
    if (currentSegment.segmentId == 0) FullSnowball->fillAmount = 1;
  }

  void FillUp(float progress) {
    const float first = Intervals[0], second = Intervals[1], third = Intervals[2];
    if (progress < first) {
      QuarterFullSnowball->fillAmount = progress * QuarterSnowballScales[1] / first;
    } else if (progress < first + second) {
      HalfFullSnowball->fillAmount = Along(HalfSnowballScales, (progress - first) / second);
    } else {
      FullSnowball->fillAmount = Along(FullSnowballScales, (progress - first - second) / third);
    }
  }

  static float Along(const std::vector<float>& scales, float share) {
    return scales[0] + share * (scales[1] - scales[0]);
  }
};
REGISTER(Level370SnowBallRollerController)

}  // namespace mindloft
