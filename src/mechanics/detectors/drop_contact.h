#pragma once

#include <vector>

#include "play/base_cell_manager.h"

namespace mindloft {

/// On a node tagged "Player": reports a "Target" as a contact once it lies on the trigger and is not being
/// dragged, so that a piece let go of there counts and one dragged across on its way elsewhere does not.
class DropContactListener : public Component {
  COMPONENT(DropContactListener, Component)
  FIELDS(cellManager)

 public:
  Ref<BaseCellManager> cellManager;

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  void OnUpdate() override;

 private:
  /// The targets on the trigger that have not been reported yet.
  std::vector<Ref<Node>> m_over;
};

}  // namespace mindloft
