/*
 * Answers on the change from not held to held.
 */
#include "mechanics/detectors/tilt_reply.h"

#include <algorithm>

namespace mindloft {

void TiltReply::OnUpdate() {
  const bool held = std::ranges::any_of(poses, [&](DeviceOrientation pose) {
    return GyroUtility::IsHeld(pose, sensitivity);
  });
  if (held && !m_held && AnswerNow()) onTilt();
  // Updated even when the pace refuses the answer, so a refused pose is not retried while held.
  m_held = held;
}
REGISTER(TiltReply)

}  // namespace mindloft
