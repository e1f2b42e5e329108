#pragma once

// Chance for levels: drawn from the game's shared generator, which the host seeds, so that one seed and one
// input give one run.

#include "engine/core/random.h"

namespace mindloft {

/// A uniform number from 0 up to but not including 1.
inline float Chance() { return Random::Shared().Range(0.f, 1.f); }
/// A uniform whole number from 0 up to but not including `count`; 0 when `count` is not above 0.
inline int ChanceIndex(int count) { return Random::Shared().Range(0, count); }

}  // namespace mindloft
