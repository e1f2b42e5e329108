#pragma once

#include "engine/physics/physics_world.h"

namespace mindloft {

/// Axes of the scene. As a field: their letters, such as `xz`.
struct Axes {
  bool x = false, y = false, z = false;

  static constexpr Axes All() { return {true, true, true}; }
};
void Read(const Data& data, Axes& axes, Binder& binder);

/// Joins the colliders on and below its node into one body, which moves that node unless it is kinematic.
/// Code may still put the node anywhere.
class Rigidbody3D : public Component {
  COMPONENT(Rigidbody3D, Component)
  FIELDS(isKinematic, useGravity, mass, linearDrag, angularDrag, velocity, angularVelocity, freezePosition,
         freezeRotation)

 public:
  // Any of these may be changed between steps.
  bool isKinematic = false, useGravity = true;
  float mass = 1, linearDrag = 0, angularDrag = 0.05f;
  /// World units and radians per second, along the scene's axes.
  Vec3 velocity{0}, angularVelocity{0};
  Axes freezePosition, freezeRotation;

  void OnEnable() override;
  void OnDisable() override;
};

/// A solid that follows its node, scale included. A trigger reports every collider that enters it.
class Collider3D : public Component {
  COMPONENT(Collider3D, Component)
  FIELDS(isTrigger, center, friction, bounciness)

 public:
  enum class Shape { Box, Sphere };

  bool isTrigger = false;
  Vec3 center{0};
  float friction = 0.6f, bounciness = 0;

  virtual Shape Kind() const = 0;
  /// Half of the box around it, in local units.
  virtual Vec3 HalfSize() const = 0;

  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider3D : public Collider3D {
  COMPONENT(BoxCollider3D, Collider3D)
  FIELDS(size)

 public:
  Vec3 size{1};

  Shape Kind() const override { return Shape::Box; }
  Vec3 HalfSize() const override { return size * 0.5f; }
};

class SphereCollider3D : public Collider3D {
  COMPONENT(SphereCollider3D, Collider3D)
  FIELDS(radius)

 public:
  float radius = 0.5f;

  Shape Kind() const override { return Shape::Sphere; }
  Vec3 HalfSize() const override { return Vec3(radius); }
};

namespace Physics3D {

struct Hit {
  Ref<Collider3D> collider;
  /// How far the sphere had gone.
  float distance = 0;
};

/// Every running collider that a sphere meets on its way, as they stand now, the nearest first.
std::vector<Hit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance);

}  // namespace Physics3D
}  // namespace mindloft
