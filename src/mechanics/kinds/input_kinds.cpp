/*
 * Turns each sort of input into steps through CountStep, whose true result leads to the finale or
 * the verdict.
 */
#include "mechanics/kinds/input_kinds.h"

#include "engine/audio/audio_source.h"

namespace mindloft {

void CollisionInputCellManager::NextStepWithInteraction(const Contact& objects) {
  // Checked before CountStep changes the count, so that a contact after the last step locks
  // nothing. A contact of any other size locks nothing either, but still reaches CountStep.
  if (HasStepsLeft(*this) && objects.size() == 2) {
    LogContact(objects);
    LockDrop(*objects[0]);
  }
  if (CountStep(*this)) RunFinale(*this, 1, TransitionsOf(effectedObject), finalTransitionTime);
}

void DragTargetCollisionCellManager::NextStepWithInteraction(const Contact& objects) {
  if (HasStepsLeft(*this) && objects.size() == 2) LockDrop(*objects[1], dropSfxSource);
  if (CountStep(*this))
    RunFinale(*this, finalTranstionStartTime, TransitionsOf(effectedObject), finalTranstionEndTime);
}

void NumberInputCellManager::NextStepWithValues(const std::vector<std::string>& values) {
  const std::optional<int> number = TypedNumber(values);
  // CountStep stands first so that it runs even when no number was typed.
  if (!CountStep(*this) || !number) return;
  *number == answer ? ReportSuccess() : ReportFailure();
}

void ShakeInputCellManager::NextStep() {
  if (CountStep(*this)) return ReportSuccess();
  for (const Ref<Node>& object : effectedObjects) {
    // Objects already showing are skipped, so a later shake does not replay their transitions.
    if (object->IsActive()) continue;
    object->SetActive(true);
    Play(object);
  }
}

REGISTER(CollisionInputCellManager)
REGISTER(DragTargetCollisionCellManager)
REGISTER(NumberInputCellManager)
REGISTER(ShakeInputCellManager)

}  // namespace mindloft
