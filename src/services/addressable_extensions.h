#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace mindloft {

class Node;

/// Closing an instance of a template in stages. Delays are seconds of game time, and a delay of zero does not
/// wait. An instance that is destroyed meanwhile ends the routine.
namespace AddressableExtensions {

Routine C_ReleaseWithDelay(Ref<Node> addrObject, float delay);
/// `callback` runs right after the object is deactivated.
Routine C_DisableAndReleaseWithDelay(Ref<Node> addrObject, float disableDelay, float releaseDelay,
                                     std::function<void()> callback = {});

// These run the routines above, owned by nobody.
void ReleaseWithDelay(Ref<Node> addrObject, float delay);
void DisableAndReleaseWithDelay(Ref<Node> addrObject, float disableDelay, float releaseDelay,
                                std::function<void()> callback = {});

}  // namespace AddressableExtensions
}  // namespace mindloft
