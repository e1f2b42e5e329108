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

/// Every piece stays where it reaches its place and plays its own transitions; a beat after the last one,
/// `effectedObject` plays the pay-off.
class Level44CellManager : public BaseCellManager {
  COMPONENT(Level44CellManager, BaseCellManager)
  FIELDS(effectedObject)

  Ref<Node> effectedObject;

  void NextStepWithInteraction(const Contact& objects) override {
    if (HasStepsLeft(*this) && objects.size() == 2) LogContact(objects);
    if (CountOwnDrop(*this, objects)) RunFinale(*this, 1, TransitionsOf(effectedObject), 2);
  }
};
REGISTER(Level44CellManager)

/// Every piece stays where it reaches its place, and each drop plays `effectedObjects`, whose end calls
/// `GameSuccess`.
class Level87CellManager : public BaseCellManager {
  COMPONENT(Level87CellManager, BaseCellManager)
  FIELDS(effectedObjects)
  HANDLERS(GameSuccess)

  Ref<Node> effectedObjects;

  void NextStepWithInteraction(const Contact& objects) override {
    if (!HasStepsLeft(*this)) return;
    if (objects.size() == 2) {
      LockPiece(*objects[0]);
      Play(effectedObjects);
    }
    CountStep(*this);
  }

  void GameSuccess() { ReportSuccess(); }
};
REGISTER(Level87CellManager)

/// Two pieces that meet become one: both stay where they are, and the pay-off follows.
class Level51CellManager : public BaseCellManager {
  COMPONENT(Level51CellManager, BaseCellManager)
  FIELDS(effectedObject)

  Ref<Node> effectedObject;

  void NextStepWithInteraction(const Contact& objects) override {
    if (objects.size() != 2) return;
    LogContact(objects);
    for (const Ref<Node>& piece : objects) LockPiece(*piece);
    Play(effectedObject);
    SucceedAfter(*this, 4);
  }
};
REGISTER(Level51CellManager)

}  // namespace mindloft
