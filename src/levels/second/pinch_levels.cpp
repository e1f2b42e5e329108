// Levels that are won by zooming: a pinch on an invisible shield, watched until its scale passes a mark.

#include "mechanics/pinch_mark.h"

namespace mindloft {

/// Plays what the pinch changes, once the shield has passed the level's mark.
class ScaleTransitionsCellManager : public PinchMarkCellManager {
  COMPONENT(ScaleTransitionsCellManager, PinchMarkCellManager)
  FIELDS(scaleTransitions)

 public:
  /// Ends by calling `NextStep`.
  Ref<TransitionSet> scaleTransitions;

 protected:
  void OnPassed() override { Play(scaleTransitions); }
};
REGISTER(ScaleTransitionsCellManager)

/// A squeeze of the shield plays what it shrinks.
class Level701CellManager : public ScaleTransitionsCellManager {
  COMPONENT(Level701CellManager, ScaleTransitionsCellManager)
  PinchMark Mark() const override { return {.scale = 0.8f, .above = false}; }
};
REGISTER(Level701CellManager)

/// A small spread of the shield plays what it grows.
class Level710CellManager : public ScaleTransitionsCellManager {
  COMPONENT(Level710CellManager, ScaleTransitionsCellManager)
  PinchMark Mark() const override { return {.scale = 1.1f}; }
};
REGISTER(Level710CellManager)

/// The ants grow with the pinch, and keep the size at which they became strong enough.
class Level742CellManager : public PinchMarkCellManager {
  COMPONENT(Level742CellManager, PinchMarkCellManager)
  FIELDS(ants, finalTransitions)

  Ref<Node> ants;
  /// Ends by calling `NextStep`.
  Ref<TransitionSet> finalTransitions;

  PinchMark Mark() const override { return {.scale = 1.25f}; }

  void OnUpdate() override {
    if (!solvedBool) FollowScale(*shield, {ants});
    PinchMarkCellManager::OnUpdate();
  }

  void OnPassed() override {
    FreezePinch(*shield);
    Play(finalTransitions);
  }
};
REGISTER(Level742CellManager)

}  // namespace mindloft
