/*
 * Gestures on the node set a flag, and the first update with no finger down clears it and judges
 * the angle once.
 */
#include "mechanics/detectors/turn_reply.h"

#include <algorithm>
#include <cmath>

#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "mechanics/turned_pose.h"

namespace mindloft {

void TurnReply::OnStart() {
  if (const Ref<TwistRotate> twist = Owner().Get<TwistRotate>()) twist->onTwist.Add(this, &TurnReply::Gestured);
  if (const Ref<PinchScale> pinch = Owner().Get<PinchScale>()) pinch->onPinch.Add(this, &TurnReply::Gestured);
}

void TurnReply::OnUpdate() {
  if (!m_gesturing) return;
  if (std::ranges::any_of(Input::Fingers(), [](const Finger& finger) { return finger.IsDown(); })) return;
  m_gesturing = false;
  const float off = std::abs(WithinOneTurn(Owner().Angle()) - WithinOneTurn(angle));
  // Takes the shorter way round: an `off` of 340 is really 20 degrees, still wrong at the default
  // tolerance of 10.
  if (std::min(off, 360 - off) > tolerance) onWrong();
}

REGISTER(TurnReply)

}  // namespace mindloft
