#pragma once

#include "play/base_cell_manager.h"

namespace mindloft {

/// On a node tagged "Player": tells the level when a "Target", or another "Player", enters its trigger.
class CollisionEnterListener : public Component {
  COMPONENT(CollisionEnterListener, Component)
  FIELDS(cellManager, interactWithTarget, interactWithinPlayers)

 public:
  Ref<BaseCellManager> cellManager;
  /// Reports a target as a contact of two nodes, rather than as a plain step.
  bool interactWithTarget = false;
  bool interactWithinPlayers = true;

  void OnTriggerEnter2D(Collider2D& other) override;
};

/// On a node tagged "Player": reports a contact when a "Target" leaves its trigger.
class CollisionExitListener : public Component {
  COMPONENT(CollisionExitListener, Component)
  FIELDS(cellManager)

 public:
  Ref<BaseCellManager> cellManager;

  void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace mindloft
