#pragma once

#include "engine/scene/component.h"

namespace mindloft {

/// Colliders meet only those of their own world. A world is all that lies below the nearest node with this
/// component, or else below one outermost canvas, or else below one root object.
class PhysicsWorld : public Component {
  COMPONENT(PhysicsWorld, Component)
  FIELDS(gravity)

 public:
  static constexpr Vec3 DefaultGravity{0, -9.81f, 0};

  /// Metres per second squared, along the scene's axes. A metre is one world unit, or 100 canvas pixels.
  Vec3 gravity = DefaultGravity;

  /// The node whose world `node` belongs to.
  static Node& RootOf(Node& node);
  static Vec3 GravityOf(const Node& root);
};

inline constexpr unsigned AllLayers = ~0u;

}  // namespace mindloft
