/*
 * Tests a strict limit, so a piece exactly at `distance` stays draggable; one without a `Drag`
 * still counts.
 */
#include "mechanics/pulled_away.h"

#include "engine/input/drag.h"

namespace mindloft {

bool PulledAway(Node& piece, Vec2 start, float distance) {
  if (glm::distance(Vec2(piece.LocalPosition()), start) <= distance) return false;
  if (const Ref<Drag> drag = piece.Get<Drag>()) drag->SetEnabled(false);
  return true;
}

}  // namespace mindloft
