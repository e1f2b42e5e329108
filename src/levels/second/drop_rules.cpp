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

}  // namespace mindloft
