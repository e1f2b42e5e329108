#pragma once

#include "engine/scene/node.h"

namespace mindloft {

/// Locks a piece for good: its body, collider and drag go, and so does its own contact listener, so that a
/// piece which reports what it meets stays where it is and reports nothing more.
void LockForGood(Node& piece);

}  // namespace mindloft
