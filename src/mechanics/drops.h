#pragma once

// The terms of drop levels: which contacts count, where a drop's transitions start, and a piece that is held
// back for a moment.

#include <vector>

#include "engine/core/routine.h"
#include "mechanics/moves.h"

namespace mindloft {

/// A drop is handled while steps are left and the contact holds its two nodes: the piece, then what it met.
inline bool IsDrop(const BaseCellManager& level, const Contact& contact) {
  return HasStepsLeft(level) && contact.size() == 2;
}

/// The node's child at `index`; empty for a missing node or child.
Ref<Node> ChildAt(Ref<Node> node, int index);
/// Starts the set of the node's child at `index`; nothing when there is no such child or set.
void PlayChild(Ref<Node> node, int index = 0);
/// Starts entry `index` of the set only; nothing for a missing set or entry.
void PlayEntry(Ref<TransitionSet> set, int index);

/// Locks a dropped piece and starts the set of its first child.
void LockOnFirstChild(Node& piece);

/// For a watcher of a count that acts once: true at the first call at which `count` has reached `target`,
/// even if it went past it in one step.
inline bool FirstTimeReached(bool& done, int count, int target) { return FirstTime(done, count >= target); }

/// Takes pieces' drags away for a while, on routines that end with their owner. A piece that is held again
/// while it is held waits afresh, and the earlier hold no longer gives it back early.
class DragHolds {
 public:
  void Hold(Component& owner, Node& piece, float seconds = 1);

 private:
  struct Running {
    Ref<Node> piece;
    RoutineHandle routine;
  };
  std::vector<Running> m_running;
};

}  // namespace mindloft
