/*
 * Deactivates and destroys nodes after timed waits, as coroutines; the plain functions start the
 * same coroutines detached.
 */
#include "services/addressable_extensions.h"

#include "engine/scene/component.h"

namespace mindloft::AddressableExtensions {

Routine C_ReleaseWithDelay(Ref<Node> addrObject, float delay) {
  if (delay > 0) co_await Seconds(delay);
  if (addrObject) addrObject->Destroy();
}

Routine C_DisableAndReleaseWithDelay(Ref<Node> addrObject, float disableDelay, float releaseDelay,
                                     std::function<void()> callback) {
  if (disableDelay > 0) co_await Seconds(disableDelay);
  // The node may have been destroyed during the wait; then the callback is skipped as well.
  if (!addrObject) co_return;
  addrObject->SetActive(false);
  // Runs before the second wait: with delays of 1 and 2 the callback comes after 1 second and the
  // release after 3.
  if (callback) Guarded(callback);
  co_await C_ReleaseWithDelay(addrObject, releaseDelay);
}

void ReleaseWithDelay(Ref<Node> addrObject, float delay) {
  RunDetached(C_ReleaseWithDelay(addrObject, delay));
}

void DisableAndReleaseWithDelay(Ref<Node> addrObject, float disableDelay, float releaseDelay,
                                std::function<void()> callback) {
  RunDetached(C_DisableAndReleaseWithDelay(addrObject, disableDelay, releaseDelay, std::move(callback)));
}

}  // namespace mindloft::AddressableExtensions
