/*
 * Runs one frame of a pinch on a flag that the caller keeps: once `solved` is set, later frames
 * change nothing.
 */
#include "mechanics/pinch_watch.h"

#include "mechanics/moves.h"

namespace mindloft {

bool WatchPinch(bool& solved, Node& shield, std::initializer_list<Ref<Node>> props, PinchMark mark,
                Ref<TransitionSet> payOff) {
  if (solved) return false;
  FollowScale(shield, props);
  if (!FirstTime(solved, mark.IsPassedBy(shield))) return false;
  FreezePinch(shield);
  Play(payOff);
  return true;
}

}  // namespace mindloft
