// Levels driven by a continuous gesture or by the device itself: a full roll of the phone, a circle drawn, a
// handle dragged, a blur wiped away, a shield pinched small.

#include "app/util/utility_extensions.h"
#include "engine/content/field_check.h"
#include "engine/content/template.h"
#include "engine/input/drag.h"
#include "engine/ui/image.h"
#include "mechanics/detectors/pose_watch.h"
#include "mechanics/drag_drive.h"
#include "mechanics/drawing/draw_complete_cell_manager.h"
#include "mechanics/moves.h"
#include "mechanics/pinch_watch.h"

namespace mindloft {

enum class RollDevice { RolledLeft, NotRolled, RolledRight, RolledUpsideDown };

/// A full turn of the phone, from upright to the right, upside down, to the left and upright again.
class Level308CellManager : public PoseWatchCellManager {
  COMPONENT(Level308CellManager, PoseWatchCellManager)
  FIELDS(finalTransition, finalTransitionTime)

  Ref<Node> finalTransition;
  float finalTransitionTime = 0.6f;
  RollDevice deviceRoll = RollDevice::NotRolled;

  struct Turn {
    DeviceOrientation pose;
    const char* name;
    RollDevice next;
  };

  /// Each state waits for the next quarter of the turn.
  static Turn NextTurn(RollDevice roll) {
    using enum RollDevice;
    switch (roll) {
      case NotRolled:
        return {DeviceOrientation::LandscapeRight, "IsRolledRight", RolledRight};
      case RolledRight:
        return {DeviceOrientation::PortraitUpsideDown, "IsRolledUpsideDown", RolledUpsideDown};
      case RolledUpsideDown:
        return {DeviceOrientation::LandscapeLeft, "IsRolledLeft", RolledLeft};
      default:
        return {DeviceOrientation::Portrait, "IsNotRolled", NotRolled};
    }
  }

  /// Each completed turn plays the pay-off, if there is one, and wins after the wait.
  void OnUpdate() override {
    const Turn turn = NextTurn(deviceRoll);
    if (!GyroUtility::IsHeld(turn.pose, 0)) return;
    UtilityExtensions::Print(this, turn.name);
    deviceRoll = turn.next;
    if (deviceRoll == RollDevice::NotRolled) {
      RunFinale(*this, 0, TransitionsOf(finalTransition), finalTransitionTime);
    }
  }
};
REGISTER(Level308CellManager)

/// A line that fails but closes into a circle brings a copy of the hidden picture up where it was drawn, for
/// a moment; drawn high enough, the copy also plays its own transitions.
class Level309CellManager : public DrawCompleteCellManager {
  COMPONENT(Level309CellManager, DrawCompleteCellManager)
  FIELDS(hiddenImage)

  Ref<Image> hiddenImage;

  void UpdateCycleInputFailedState() override {
    DrawCompleteCellManager::UpdateCycleInputFailedState();
    const DrawLineController& line = *DrawLineControllerComponent;
    if (line.IsInputOn() || !line.IsLineFormsCircle(CircleMaxAcceptableDistanceOfStartAndFinish)) return;
    const Vec2 centre = line.GetCenterOfPoints();
    Node& model = hiddenImage->Owner();
    const Ref<Node> copy = Clone(model, model.Parent());
    copy->SetLocalPosition(centre);
    copy->SetActive(true);
    const Ref<Image> image = copy->Get<Image>();
    const Color shown = image->color;
    Animate(*copy).Colorize(image, Color(shown.r, shown.g, shown.b, 1), 0.5f);
    if (centre.y > -320) Play(TransitionsOf(copy));
    After(0.6f, [copy] {
      if (copy) copy->Destroy();
    });
  }
};
REGISTER(Level309CellManager)

/// Dragging the handle to the left turns the hand; once past five degrees it stays.
class Level320CellManager : public BaseCellManager {
  COMPONENT(Level320CellManager, BaseCellManager)
  FIELDS(finalTransition, draggableObject, handParent, minAngle, maxAngle, targetRotation)

  /// Ends by calling `NextStep`.
  Ref<TransitionSet> finalTransition;
  Ref<Node> draggableObject, handParent;
  float minAngle = 0, maxAngle = 0;
  /// Its z is the hand's turn.
  Vec3 targetRotation{};
  float initialXPosition = 0, posssitionDifference = 0;
  bool isRotating = false;

  DragDrive Turn() const {
    return {.axis = 0, .start = initialXPosition, .min = minAngle, .max = maxAngle, .threshold = 5};
  }

  void CheckFields(const FieldCheck& check) const override {
    check.Require(Turn().CanPass(), "maxAngle", "must be above 5, or the hand never turns far enough");
  }

  void OnStart() override {
    BaseCellManager::OnStart();
    initialXPosition = handParent->Position().x;
    isRotating = true;
  }

  void OnUpdate() override {
    if (!isRotating) return;
    posssitionDifference = draggableObject->Position().x - initialXPosition;
    targetRotation.z = Drive(isRotating, Turn(), *draggableObject, finalTransition);
    handParent->SetRotation(FromEuler(targetRotation));
  }
};
REGISTER(Level320CellManager)

/// The first handle to be dragged is the wiper; the others go, and dragging it across wipes its blur away.
class Level338CellManager : public BaseCellManager {
  COMPONENT(Level338CellManager, BaseCellManager)
  FIELDS(finalTransition, draggableObjectList, blurImageList, minAmount, maxAmount, maxPositionVertical,
         maxPositionHorizontal)
  HANDLERS(StartDrag, EndDrag)

  /// Ends by calling `NextStep`.
  Ref<TransitionSet> finalTransition;
  /// Handle i wipes by moving left, right, down and up, for i from 0 to 3.
  std::vector<Ref<Node>> draggableObjectList;
  std::vector<Ref<Image>> blurImageList;
  float minAmount = 0, maxAmount = 1, maxPositionVertical = 1, maxPositionHorizontal = 1;
  Ref<Node> draggableObject;
  Ref<Image> blurImage;
  bool isDragging = false, isSSetImage = false, isVertical = false;
  float initialPosition = 0, posssitionDifference = 0, maxPosition = 1, fillAmount = 1;
  int multiply = 1;

  DragDrive Wipe() const {
    return {.axis = isVertical ? 1 : 0,
            .start = initialPosition,
            .offset = 1,
            .rate = -static_cast<float>(multiply) / maxPosition,
            .min = minAmount,
            .max = maxAmount,
            .threshold = 0.1f,
            .rising = false};
  }

  void CheckFields(const FieldCheck& check) const override {
    check.Require(draggableObjectList.size() == blurImageList.size(), "blurImageList",
                  "needs one for each handle");
    check.Require(maxPositionHorizontal > 0, "maxPositionHorizontal", "must be more than 0");
    check.Require(maxPositionVertical > 0, "maxPositionVertical", "must be more than 0");
    check.Require(Wipe().CanPass(), "minAmount", "must be below 0.1, or no wipe can finish");
  }

  void OnUpdate() override {
    if (!isDragging) return;
    posssitionDifference = Wipe().HalfTravel(*draggableObject);
    fillAmount = Drive(isDragging, Wipe(), *draggableObject, finalTransition);
    blurImage->fillAmount = fillAmount;
  }

 public:
  /// A handle that has no pair of handle and blur is ignored.
  void StartDrag(int index) {
    if (index < 0 || index >= std::ssize(draggableObjectList) || index >= std::ssize(blurImageList)) return;
    if (FirstTime(isSSetImage, true)) Choose(index);
    isDragging = true;
  }
  void EndDrag() { isDragging = false; }

 private:
  void Choose(int index) {
    draggableObject = draggableObjectList[index];
    blurImage = blurImageList[index];
    isVertical = index >= 2;
    multiply = index % 2 == 1 ? -1 : 1;
    initialPosition = draggableObject->Position()[isVertical ? 1 : 0];
    maxPosition = isVertical ? maxPositionVertical : maxPositionHorizontal;
    for (size_t i = 0; i < draggableObjectList.size(); ++i) {
      if (static_cast<int>(i) == index) continue;
      if (const Ref<Drag> drag = draggableObjectList[i]->Get<Drag>()) drag->SetEnabled(false);
      if (i < blurImageList.size()) blurImageList[i]->Owner().SetActive(false);
    }
  }
};
REGISTER(Level338CellManager)

/// The iceberg follows a pinch until it is less than half its size.
class Level341CellManager : public BaseCellManager {
  COMPONENT(Level341CellManager, BaseCellManager)
  FIELDS(shield, iceberg, finalTransitions)

  Ref<Node> shield, iceberg;
  /// Ends by calling `NextStep`.
  Ref<TransitionSet> finalTransitions;
  bool solvedBool = false;

  void OnUpdate() override {
    WatchPinch(solvedBool, *shield, {iceberg}, {.scale = 0.5f, .above = false}, finalTransitions);
  }
};
REGISTER(Level341CellManager)

}  // namespace mindloft
