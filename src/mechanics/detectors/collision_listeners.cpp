/*
 * Turns trigger events into steps of the level, filtered by the tags of both nodes and with
 * nothing remembered between events.
 */
#include "mechanics/detectors/collision_listeners.h"

#include "app/app_constants.h"
#include "app/util/utility_extensions.h"
#include "engine/physics/physics_2d.h"

namespace mindloft {

using AppConstants::TagPlayer;
using AppConstants::TagTarget;

void CollisionEnterListener::OnTriggerEnter2D(Collider2D& other) {
  if (!Owner().HasTag(TagPlayer)) return;
  Node& met = other.Owner();
  // With `interactWithTarget` off, a target is a plain step that names no nodes; with it on, the
  // target falls through to the next branch, which passes both.
  if (met.HasTag(TagTarget) && !interactWithTarget) {
    UtilityExtensions::Print(this, "Target reached");
    cellManager->NextStep();
  } else if (met.HasTag(TagTarget) || (met.HasTag(TagPlayer) && interactWithinPlayers)) {
    UtilityExtensions::Print(this, "Player to " + met.Tag() + ": " + Owner().Name());
    cellManager->NextStepWithInteraction({Owner(), met});
  }
}

void CollisionExitListener::OnTriggerExit2D(Collider2D& other) {
  if (!Owner().HasTag(TagPlayer) || !other.Owner().HasTag(TagTarget)) return;
  Log::Info("Target left");
  cellManager->NextStepWithInteraction({Owner(), other.Owner()});
}

REGISTER(CollisionEnterListener)
REGISTER(CollisionExitListener)

}  // namespace mindloft
