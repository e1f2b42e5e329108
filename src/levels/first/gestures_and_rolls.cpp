// Levels driven by a continuous gesture or by the device itself: a full roll of the phone, a circle drawn, a
// handle dragged, a blur wiped away, a shield pinched small.

#include "app/util/utility_extensions.h"
#include "engine/content/field_check.h"
#include "mechanics/detectors/pose_watch.h"
#include "mechanics/drag_drive.h"
#include "mechanics/moves.h"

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

}  // namespace mindloft
