#pragma once

// Levels that act once, when a pinch takes an invisible shield's scale past a mark.

#include "engine/content/field_check.h"
#include "mechanics/moves.h"
#include "mechanics/pinch_watch.h"

namespace mindloft {

/// Plays the set when the shield passes the mark, once for each time it does: `past` says whether it is past
/// the mark now, and it has to come back before the set can play again.
void PlayAtEachCrossing(bool& past, const Node& shield, PinchMark mark, Ref<TransitionSet> set);

/// The base of a level that waits for its `shield` to be pinched past the level's mark, and then acts once.
/// Clearing `solvedBool` lets it act again.
class PinchMarkCellManager : public BaseCellManager {
  COMPONENT(PinchMarkCellManager, BaseCellManager)
  FIELDS(shield)

 public:
  Ref<Node> shield;
  bool solvedBool = false;

  void CheckFields(const FieldCheck& check) const override;
  void OnUpdate() override;

 protected:
  virtual PinchMark Mark() const = 0;
  virtual void OnPassed() = 0;
};

}  // namespace mindloft
