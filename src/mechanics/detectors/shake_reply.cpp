/*
 * Answers strong jolts of the device, with a pause between answers that derived classes share.
 */
#include "mechanics/detectors/shake_reply.h"

#include "engine/input/input.h"

namespace mindloft {

bool PacedReply::AnswerNow() {
  if (Time::UnscaledNow() < m_answeredAt + interval) return false;
  m_answeredAt = Time::UnscaledNow();
  return true;
}
REGISTER(PacedReply)

void ShakeReply::OnUpdate() {
  const Vec3 acceleration = Input::Acceleration();
  if (glm::dot(acceleration, acceleration) < threshold * threshold) return;
  // The strength is tested first, because `AnswerNow` starts the pause as soon as it agrees.
  if (AnswerNow()) onShake();
}
REGISTER(ShakeReply)

}  // namespace mindloft
