/*
 * Compares the shield's scale with a mark. The level does so at each update and acts on the first
 * pass only.
 */
#include "mechanics/pinch_mark.h"

#include <utility>

#include "mechanics/field_rules.h"

namespace mindloft {

void PinchMarkCellManager::CheckFields(const FieldCheck& check) const {
  const PinchMark mark = Mark();
  check.Require(FieldRules::PinchCanReach(*shield, mark.scale, mark.above), "shield",
                mark.above ? "its pinch cannot spread it past the mark" : "its pinch cannot squeeze it past the mark");
}

void PinchMarkCellManager::OnUpdate() {
  if (FirstTime(solvedBool, Mark().IsPassedBy(*shield))) OnPassed();
}

REGISTER(PinchMarkCellManager)

void PlayAtEachCrossing(bool& past, const Node& shield, PinchMark mark, Ref<TransitionSet> set) {
  // Stores the new side and hands back the old one, so staying past the mark plays nothing, while
  // going back and passing again does.
  const bool wasPast = std::exchange(past, mark.IsPassedBy(shield));
  if (past && !wasPast) Play(set);
}

}  // namespace mindloft
