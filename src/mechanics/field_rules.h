#pragma once

#include <algorithm>
#include <span>

#include "engine/content/field_check.h"
#include "engine/input/gestures.h"
#include "engine/scene/node.h"

/// Shapes that a level's bound lists must have, for `CheckFields`.
namespace mindloft::FieldRules {

/// Whether every number of `list` names one of `count` things, which are counted from `first`.
inline bool Indexes(std::span<const int> list, size_t count, int first = 0) {
  return std::ranges::all_of(list, [&](int index) { return index >= first && index < first + int(count); });
}

/// Whether each of the lists is as long as `length`.
template <class... Lists>
bool AllOfLength(size_t length, const Lists&... lists) {
  return ((lists.size() == length) && ...);
}

/// Whether the pinch on `node` can take its scale below `scale`, or above it when `above`; false without one.
inline bool PinchCanReach(const Node& node, float scale, bool above = false) {
  const Ref<PinchScale> pinch = node.Get<PinchScale>();
  return pinch && (above ? pinch->max > scale : pinch->min < scale);
}

}  // namespace mindloft::FieldRules
