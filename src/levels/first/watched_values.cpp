// Levels that are judged by a measure of the scene: how far something has been pulled, how large it has been
// pinched, where pieces stand, or how many inputs have come.

#include "engine/content/field_check.h"
#include "engine/ui/image.h"
#include "mechanics/drag_drive.h"
#include "mechanics/moves.h"

namespace mindloft {

/// Pulling the handle down empties the gauge; below a half, the level is won.
class Level356CellManager : public BaseCellManager {
  COMPONENT(Level356CellManager, BaseCellManager)
  FIELDS(finalTransition, draggableObject, termHeat, minAmount, maxAmount, maxPosition)
  HANDLERS(StartDrag, EndDrag)

  /// Ends by calling `NextStep`.
  Ref<TransitionSet> finalTransition;
  Ref<Node> draggableObject;
  Ref<Image> termHeat;
  float minAmount = 0, maxAmount = 1, maxPosition = 1;
  bool isDragging = false;
  float initialYPosition = 0, posssitionDifference = 0, fillAmount = 1;

  DragDrive Gauge() const {
    return {.axis = 1,
            .start = initialYPosition,
            .offset = 1,
            .rate = -1 / maxPosition,
            .min = minAmount,
            .max = maxAmount,
            .threshold = 0.5f,
            .rising = false};
  }

  void CheckFields(const FieldCheck& check) const override {
    check.Require(maxPosition > 0, "maxPosition", "must be more than 0");
    check.Require(Gauge().CanPass(), "minAmount", "must be below 0.5, or no pull can win");
  }

  void OnStart() override {
    BaseCellManager::OnStart();
    initialYPosition = draggableObject->Position().y;
  }

  void OnUpdate() override {
    if (!isDragging) return;
    posssitionDifference = Gauge().HalfTravel(*draggableObject);
    fillAmount = Drive(isDragging, Gauge(), *draggableObject, finalTransition);
    termHeat->fillAmount = fillAmount;
  }

  void StartDrag() { isDragging = true; }
  void EndDrag() { isDragging = false; }
};
REGISTER(Level356CellManager)

/// Counts an input up to its mark; another kind of input on the way starts the count again.
class Level43CellManager : public BaseCellManager {
  COMPONENT(Level43CellManager, BaseCellManager)
  FIELDS(swipeTransitions, finalTransitions)

  /// Its node goes once the count is complete.
  Ref<TransitionSet> swipeTransitions;
  Ref<TransitionSet> finalTransitions;

  /// Once the count is complete, every input is ignored.
  void NextStep() override {
    if (!HasStepsLeft(*this) || !CountStep(*this)) return;
    if (swipeTransitions) swipeTransitions->Owner().Destroy();
    Play(finalTransitions);
    SucceedAfter(*this, 1.5f);
  }

  void Failure() override {
    if (HasStepsLeft(*this)) BaseCellManager::Failure();
  }
};
REGISTER(Level43CellManager)

}  // namespace mindloft
