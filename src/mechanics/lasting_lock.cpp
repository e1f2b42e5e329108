/*
 * Builds on LockPiece, which leaves the contact listener in place, and removes that too.
 */
#include "mechanics/lasting_lock.h"

#include "mechanics/detectors/collision_listeners.h"
#include "mechanics/moves.h"

namespace mindloft {

void LockForGood(Node& piece) {
  LockPiece(piece);
  piece.Remove<CollisionEnterListener>();
}

}  // namespace mindloft
