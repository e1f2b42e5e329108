/*
 * Starts single children or entries behind index checks, and holds a piece's drag back with one
 * routine per hold.
 */
#include "mechanics/drops.h"

#include <algorithm>

#include "engine/input/drag.h"

namespace mindloft {
namespace {

Routine C_HoldDrag(Ref<Drag> drag, float seconds) {
  drag->SetInteractable(false);
  co_await Seconds(seconds);
  // The drag can be destroyed during the wait, so it is checked again.
  if (drag) drag->SetInteractable(true);
}

}  // namespace

Ref<Node> ChildAt(Ref<Node> node, int index) {
  return node && index >= 0 && index < node->ChildCount() ? node->Child(index) : nullptr;
}

void PlayChild(Ref<Node> node, int index) { Play(ChildAt(node, index)); }

void PlayEntry(Ref<TransitionSet> set, int index) {
  if (set && index >= 0 && index < set->EntryCount()) set->PlayEntry(index);
}

void LockOnFirstChild(Node& piece) {
  LockPiece(piece);
  PlayChild(piece);
}

void DragHolds::Hold(Component& owner, Node& piece, float seconds) {
  const Ref<Drag> drag = piece.Get<Drag>();
  if (!drag) return;
  // Ended holds are swept out here too. A piece held at 0 s and again at 0.6 s, for 1 s each, is
  // free at 1.6 s.
  std::erase_if(m_running, [&](const Running& hold) {
    if (hold.piece == Ref<Node>(piece)) hold.routine.Cancel();
    return !hold.piece || !hold.routine.IsRunning();
  });
  m_running.push_back({piece, owner.Run(C_HoldDrag(drag, seconds))});
}

}  // namespace mindloft
