#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace mindloft {

/// A change to a node's pose that only the picture shows; game code, touches and physics never see it.
struct Flourish {
  /// In the parent's space.
  Vec2 offset{0};
  float angle = 0;
  Vec2 scale{1};
  float opacity = 1;
};

/// It lasts while the pointer is kept. Several on one node add up.
std::shared_ptr<Flourish> AddFlourish(Node& node);

/// The length, in the space of a node's parent, that stands for a pixel: a hundredth outside of any canvas.
float PixelLength(const Node& node);

/// How much the flourishes that the node and its ancestors wear in the `FlourishScope` now scale its picture
/// along the longer side: 1 outside a scope and where none scales.
float FlourishScale(const Node& node);

/// While it exists, the nodes really have their flourishes. Drawing happens within one.
class FlourishScope {
 public:
  FlourishScope();
  ~FlourishScope();
  FlourishScope(const FlourishScope&) = delete;
  FlourishScope& operator=(const FlourishScope&) = delete;

 private:
  struct Pose {
    Ref<Node> node;
    Vec2 position;
    Quat rotation;
    Vec3 scale;
    float opacity;
  };
  std::vector<Pose> m_saved;
};

}  // namespace mindloft
