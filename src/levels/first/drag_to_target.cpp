// Levels in which props are dragged until they touch their targets.

#include "mechanics/drop_finales.h"
#include "mechanics/lasting_lock.h"

namespace mindloft {

/// Each piece that reaches its place stays there for good and plays its first child's transitions.
class Level380CellManager : public DropFinaleCellManager {
  COMPONENT(Level380CellManager, DropFinaleCellManager)
  /// Unlike the other drop levels, it waits only as long as its template says.
  Level380CellManager() { finalTransitionWaitTime = 0; }

  void NextStepWithInteraction(const Contact& objects) override {
    if (HasStepsLeft(*this) && objects.size() == 2) {
      LogContact(objects);
      LockForGood(*objects[0]);
      PlayFirstChild(objects[0]);
    }
    if (CountStep(*this)) RunFinalRoutine();
  }
};
REGISTER(Level380CellManager)

/// Each piece that reaches its place stays there for good; the last one brings the pay-off.
class Level346CellManager : public BaseCellManager {
  COMPONENT(Level346CellManager, BaseCellManager)
  FIELDS(finalTransition, finalTranstionEndTime)

  Ref<Node> finalTransition;
  float finalTranstionEndTime = 0.6f;

  void NextStepWithInteraction(const Contact& objects) override {
    if (HasStepsLeft(*this) && objects.size() == 2) {
      LogContact(objects);
      LockForGood(*objects[0]);
    }
    if (CountStep(*this)) RunFinale(*this, 0, TransitionsOf(finalTransition), finalTranstionEndTime);
  }
};
REGISTER(Level346CellManager)

}  // namespace mindloft
