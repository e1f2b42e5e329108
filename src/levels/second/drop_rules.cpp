// Drop levels whose drops feed a rule of their own: a drop refused for a moment, a counter, handles pulled
// together, targets that take a piece only in a given state or order.

#include "mechanics/drops.h"

namespace mindloft {

/// Until `Solved`, a drop is refused: the piece is held for a second and plays its first child. Afterwards
/// it stays and plays its second child.
class Level556CellManager : public BaseCellManager {
  COMPONENT(Level556CellManager, BaseCellManager)
  HANDLERS(Solved)

  bool solved = false;
  DragHolds holds;

  void Solved() { solved = true; }

  void NextStepWithInteraction(const Contact& objects) override {
    if (!IsDrop(*this, objects)) return;
    Node& piece = *objects[0];
    if (solved) {
      LockPiece(piece);
      PlayChild(piece, 1);
    } else {
      holds.Hold(*this, piece);
      PlayChild(piece, 0);
    }
  }
};
REGISTER(Level556CellManager)

/// A drop holds its piece for a second and plays its first child; the piece stays free. The scene counts
/// halves: the first `IncreaseCounter` plays the half-way scene, the second the full one.
class Level562CellManager : public BaseCellManager {
  COMPONENT(Level562CellManager, BaseCellManager)
  FIELDS(counter, halfTransition, fullTransition)
  HANDLERS(IncreaseCounter, ResetCounter)

  int counter = 0;
  Ref<Node> halfTransition, fullTransition;
  DragHolds holds;

  void NextStepWithInteraction(const Contact& objects) override {
    if (!IsDrop(*this, objects)) return;
    holds.Hold(*this, *objects[0]);
    PlayChild(objects[0]);
  }
  void IncreaseCounter() {
    const int was = counter++;
    if (was == 0) Play(halfTransition);
    if (was == 1) Play(fullTransition);
  }
  void ResetCounter() { counter = 0; }
};
REGISTER(Level562CellManager)

}  // namespace mindloft
