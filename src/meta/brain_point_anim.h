#pragma once

#include "app/mono_singleton.h"

namespace mindloft {

/// Flies coin icons to a counter.
class BrainPointAnim : public MonoSingleton<BrainPointAnim> {
  COMPONENT(BrainPointAnim, MonoSingleton<BrainPointAnim>)

 public:
  /// Moves `item` to `target` along a randomly bent path in about a second, then destroys it.
  Routine CollectItemAnim(Ref<Node> item, Ref<Node> target);
};

}  // namespace mindloft
