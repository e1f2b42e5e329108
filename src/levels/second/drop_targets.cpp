// Levels in which pieces are dropped onto targets, and each class decides what a drop does.

#include "mechanics/drops.h"

namespace mindloft {

/// A piece that lands stays there and plays its first child's transitions; the scene ends the level.
class Level566CellManager : public BaseCellManager {
  COMPONENT(Level566CellManager, BaseCellManager)

  void NextStepWithInteraction(const Contact& objects) override {
    if (IsDrop(*this, objects)) LockOnFirstChild(*objects[0]);
  }
};
REGISTER(Level566CellManager)

/// Every drop plays the same scene, whatever was dropped where; the scene calls `Success`.
class Level621CellManager : public BaseCellManager {
  COMPONENT(Level621CellManager, BaseCellManager)
  FIELDS(transitions)
  HANDLERS(Success)

  Ref<Node> transitions;

  void NextStepWithInteraction(const Contact& objects) override {
    if (IsDrop(*this, objects)) PlayFirstInChildren(transitions);
  }
  void Success() { ReportSuccess(); }
};
REGISTER(Level621CellManager)

}  // namespace mindloft
