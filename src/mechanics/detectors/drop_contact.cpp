/*
 * Queues targets as they enter the trigger and reports them from the update, once they are no
 * longer dragged.
 */
#include "mechanics/detectors/drop_contact.h"

#include <algorithm>

#include "app/app_constants.h"
#include "engine/input/drag.h"
#include "engine/physics/physics_2d.h"

namespace mindloft {

using AppConstants::TagPlayer;
using AppConstants::TagTarget;

void DropContactListener::OnTriggerEnter2D(Collider2D& other) {
  if (Owner().HasTag(TagPlayer) && other.Owner().HasTag(TagTarget)) m_over.push_back(other.Owner());
}

void DropContactListener::OnTriggerExit2D(Collider2D& other) {
  std::erase_if(m_over, [&](const Ref<Node>& node) { return node.Get() == &other.Owner(); });
}

void DropContactListener::OnUpdate() {
  for (std::size_t i = 0; i < m_over.size();) {
    const Ref<Node> piece = m_over[i];
    const Ref<Drag> drag = piece ? piece->Get<Drag>() : Ref<Drag>{};
    // A piece without a `Drag` is reported at once; one that no longer exists is dropped
    // unreported.
    if (piece && drag && drag->IsDragging()) {
      ++i;
      continue;
    }
    // Erased before the report, so each entry counts once; `i` stays, as the next piece moves into
    // its place.
    m_over.erase(m_over.begin() + static_cast<std::ptrdiff_t>(i));
    if (piece) cellManager->NextStepWithInteraction({Owner(), piece});
  }
}

REGISTER(DropContactListener)

}  // namespace mindloft
