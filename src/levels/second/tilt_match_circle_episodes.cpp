// Journey episodes won by holding the device a certain way, by matching pictures, and by drawing a circle.

#include "app/util/utility_extensions.h"
#include "engine/animation/animation.h"
#include "engine/content/template.h"
#include "engine/ui/image.h"
#include "mechanics/detectors/pose_watch.h"
#include "mechanics/drawing/draw_complete_cell_manager.h"
#include "mechanics/kinds/puzzle_cell_manager.h"
#include "mechanics/moves.h"

namespace mindloft {

using enum DeviceOrientation;

/// A roll to either side plays that side's story; the first one is the only one.
class DodediDizezuz14CellManager : public PoseWatchCellManager {
  COMPONENT(DodediDizezuz14CellManager, PoseWatchCellManager)
  FIELDS(transition, rightTransition)

  /// Each ends the level.
  Ref<TransitionSet> transition, rightTransition;
  bool rolled = false;

  void OnUpdate() override {
    if (FirstPose(rolled, {LandscapeLeft}, 0.7f)) Play(transition);
    if (FirstPose(rolled, {LandscapeRight}, 0.7f)) Play(rightTransition);
  }
};
REGISTER(DodediDizezuz14CellManager)

/// Turning the device upside down works once the scene has made it worth doing; before that, each turn over
/// gets its answer.
class DodediDizezuz15CellManager : public PoseWatchCellManager {
  COMPONENT(DodediDizezuz15CellManager, PoseWatchCellManager)
  FIELDS(finalTransitions, tooSoonTransitions)
  HANDLERS(ReadyToRotate)

 public:
  /// Ends the level.
  Ref<TransitionSet> finalTransitions;
  /// Played each time the device is turned over before it is worth doing. May be missing.
  Ref<TransitionSet> tooSoonTransitions;
  bool readyToRotate = false, solvedBool = false, heldOver = false;

  void ReadyToRotate(bool value) { readyToRotate = value; }

  void OnUpdate() override {
    if (FirstPose(solvedBool, {PortraitUpsideDown}, 0, readyToRotate)) Play(finalTransitions);
    const bool over = GyroUtility::IsHeld(PortraitUpsideDown, 0);
    if (over && !heldOver && !readyToRotate && tooSoonTransitions) Play(tooSoonTransitions);
    heldOver = over;
  }
};
REGISTER(DodediDizezuz15CellManager)

/// A roll to either side works once the scene has made it worth doing.
class DodediDizezuz24CellManager : public PoseWatchCellManager {
  COMPONENT(DodediDizezuz24CellManager, PoseWatchCellManager)
  FIELDS(transition)
  HANDLERS(ReadyToRotate)

 public:
  /// Ends the level.
  Ref<TransitionSet> transition;
  bool readyToRotate = false, rolled = false;

  void ReadyToRotate() { readyToRotate = true; }

  void OnUpdate() override {
    if (FirstPose(rolled, {LandscapeLeft, LandscapeRight}, 0, readyToRotate)) Play(transition);
  }
};
REGISTER(DodediDizezuz24CellManager)

/// Each piece belongs where the same picture is; the template sets a step for each pair.
class DodediDizezuz20CellManager : public PuzzleCellManager {
  COMPONENT(DodediDizezuz20CellManager, PuzzleCellManager)
};
REGISTER(DodediDizezuz20CellManager)

/// A ring drawn round the right place; the hidden picture also flashes up where the ring was. Drawn above the
/// ground, the flash plays its own transitions too.
class DodediDizezuz21CellManager : public DrawCompleteCellManager {
  COMPONENT(DodediDizezuz21CellManager, DrawCompleteCellManager)
  FIELDS(hiddenImage)

 public:
  Ref<Image> hiddenImage;

 protected:
  void UpdateCycleInputSuccessState() override {
    DrawCompleteCellManager::UpdateCycleInputSuccessState();
    const DrawLineController& pen = *DrawLineControllerComponent;
    if (pen.IsInputOn() || !pen.IsLineFormsCircle(CircleMaxAcceptableDistanceOfStartAndFinish)) return;
    UtilityExtensions::Print(this, "success");
    Flash(pen.GetCenterOfPoints(), pen.LineRenderer->Owner());
  }

 private:
  /// In the line's space, the lowest centre of a ring whose flash plays its transitions.
  static constexpr float GroundY = -320;

  void Flash(Vec2 centre, const Node& lineSpace) {
    const Ref<Node> parent = hiddenImage->Owner().Parent();
    const Ref<Node> copy = Clone(hiddenImage->Owner(), parent);
    copy->SetLocalPosition(Vec3(Vec2(parent->ToLocal(lineSpace.ToWorld(Vec3(centre, 0)))), 0));
    copy->SetActive(true);
    Animate(*this).FadeAlpha(copy->Get<Image>(), 0, 0.5f).Then(0.1f).Call([copy] {
      if (copy) copy->Destroy();
    });
    if (centre.y > GroundY) Play(TransitionsOf(copy));
  }
};
REGISTER(DodediDizezuz21CellManager)

}  // namespace mindloft
