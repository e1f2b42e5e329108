#include <algorithm>

#include "engine/core/event.h"
#include "engine/physics/physics_2d.h"

namespace mindloft {

/// Lets a template answer when something meets the trigger on its node.
class TriggerZone : public Component {
  COMPONENT(TriggerZone, Component)
  FIELDS(only, onEnter)

  /// The nodes that count; without any, all do.
  std::vector<Ref<Node>> only;
  Event<> onEnter;

  void OnTriggerEnter2D(Collider2D& other) override {
    if (only.empty() || std::ranges::find(only, Ref<Node>(other.Owner())) != only.end()) onEnter();
  }
};
REGISTER(TriggerZone)

}  // namespace mindloft
