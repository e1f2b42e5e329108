#include "mechanics/detectors/shake_reply.h"

#include "engine/input/input.h"

namespace mindloft {

void ShakeReply::OnUpdate() {
  const Vec3 acceleration = Input::Acceleration();
  if (glm::dot(acceleration, acceleration) < threshold * threshold) return;
  if (Time::UnscaledNow() < m_answeredAt + interval) return;
  m_answeredAt = Time::UnscaledNow();
  onShake();
}

REGISTER(ShakeReply)

}  // namespace mindloft
