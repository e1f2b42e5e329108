#pragma once

// Levels whose panels and props keep several sets of transitions, and start one at a time: entry 0 opens a
// panel, entry 1 closes it.

#include <vector>

#include "engine/animation/transition_set.h"

namespace mindloft {

/// Starts the set at `index` alone; nothing when the list has no such entry.
inline void PlayNth(const std::vector<Ref<TransitionSet>>& sets, size_t index) {
  if (index < sets.size()) Play(sets[index]);
}

}  // namespace mindloft
