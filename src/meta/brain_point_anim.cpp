/*
 * Flies an icon along a parabola to where the target stood at the start, then destroys it.
 */
#include "meta/brain_point_anim.h"

#include "engine/core/random.h"

namespace mindloft {

REGISTER(BrainPointAnim)

Routine BrainPointAnim::CollectItemAnim(Ref<Node> item, Ref<Node> target) {
  constexpr float FlightSeconds = 1.083f;
  co_await NextFrame();
  if (!item) co_return;

  const Vec2 from = item->Position(), to = target->Position();
  Random& random = Random::Shared();
  const Vec2 halfway = from + Vec2{random.Range(-500.f, 50.f), random.Range(-1.f, 0.f)};
  const Vec2 bend = halfway - Lerp(from, to, 0.5f);
  for (float t = 0; t < 1 && item; t += Time::Delta() / FlightSeconds) {
    // The factor 4t(1 - t) is 0 at both ends and 1 at t = 0.5, where the path meets `halfway`.
    const Vec2 at = Lerp(from, to, t) + bend * (4 * t * (1 - t));
    item->SetPosition(Vec3(at.x, std::max(at.y, std::min(halfway.y, to.y)), 0));
    co_await NextFrame();
  }
  if (item) item->Destroy();
}

}  // namespace mindloft
