#pragma once

// The simplest kinds of puzzle: one sort of input, counted to the end.

#include "mechanics/moves.h"

namespace mindloft {

/// Each contact locks the piece that reported it.
class CollisionInputCellManager : public BaseCellManager {
  COMPONENT(CollisionInputCellManager, BaseCellManager)
  FIELDS(effectedObject, finalTransitionTime)

 public:
  /// Its transitions are the pay-off; optional.
  Ref<Node> effectedObject;
  /// Seconds from the pay-off's start to the success.
  float finalTransitionTime = 3;

  void NextStepWithInteraction(const Contact& objects) override;
};

/// Each contact locks the piece that the reporting place has met.
class DragTargetCollisionCellManager : public BaseCellManager {
  COMPONENT(DragTargetCollisionCellManager, BaseCellManager)
  FIELDS(finalTranstionStartTime, finalTranstionEndTime, effectedObject, dropSfxSource)

 public:
  /// Seconds from the last drop to the pay-off, and from there to the success.
  float finalTranstionStartTime = 3, finalTranstionEndTime = 3;
  /// Both optional.
  Ref<Node> effectedObject;
  Ref<AudioSource> dropSfxSource;

  void NextStepWithInteraction(const Contact& objects) override;
};

/// The submitted number must be the answer. Submissions before the last step only count.
class NumberInputCellManager : public BaseCellManager {
  COMPONENT(NumberInputCellManager, BaseCellManager)
  FIELDS(answer)

 public:
  int answer = 0;

  void NextStepWithValues(const std::vector<std::string>& values) override;
};

/// Each shake before the last reveals whatever is still hidden; the last one solves the level.
class ShakeInputCellManager : public BaseCellManager {
  COMPONENT(ShakeInputCellManager, BaseCellManager)
  FIELDS(effectedObjects)

 public:
  std::vector<Ref<Node>> effectedObjects;

  void NextStep() override;
};

}  // namespace mindloft
