#pragma once

#include "engine/physics/physics_world.h"

namespace mindloft {

enum class BodyType { Dynamic, Kinematic, Static };
ENUM_NAMES(BodyType, Dynamic, Kinematic, Static)

/// Joins the colliders on and below its node into one body. A dynamic body moves its node; code may still
/// put that node anywhere. A piece that is only dragged or tweened needs no body. Lengths are pixels under a
/// canvas and world units elsewhere.
class Rigidbody2D : public Component {
  COMPONENT(Rigidbody2D, Component)
  FIELDS(bodyType, mass, gravityScale, linearDrag, angularDrag, velocity, angularVelocity, freezeRotation,
         freezeX, freezeY, continuous)
  HANDLERS(SetBodyType, SetGravityScale, SetVelocity)

 public:
  // Any of these may be changed between steps.
  BodyType bodyType = BodyType::Dynamic;
  float mass = 1, gravityScale = 1, linearDrag = 0, angularDrag = 0.05f;
  /// Per second; the turn is in degrees, counter-clockwise.
  Vec2 velocity{0};
  float angularVelocity = 0;
  bool freezeRotation = false, freezeX = false, freezeY = false;
  /// Keeps a fast body from passing through other dynamic ones.
  bool continuous = false;

  /// A body that stops being dynamic comes to rest.
  void SetBodyType(BodyType type);
  void SetGravityScale(float scale) { gravityScale = scale; }
  void SetVelocity(Vec2 value) { velocity = value; }

  void OnEnable() override;
  void OnDisable() override;
};

/// A shape that follows its node, scale included. A trigger reports every collider that overlaps it, with or
/// without a body; solid colliders push dynamic bodies. A collider that is switched off or destroyed leaves
/// its contacts without an exit report.
class Collider2D : public Component {
  COMPONENT(Collider2D, Component)
  FIELDS(isTrigger, offset, friction, bounciness)

 public:
  /// In the node's local space: a circle when it has a radius, otherwise closed paths.
  struct Outline {
    Vec2 center{0};
    float radius = 0;
    std::vector<std::vector<Vec2>> paths;
  };

  // Set these before the next step after adding the collider, or call `Reshape`.
  bool isTrigger = false;
  Vec2 offset{0};
  float friction = 0.4f, bounciness = 0;

  /// Takes up changed fields.
  void Reshape();
  /// Contacts and layers are those of the last step.
  bool IsTouching(const Collider2D& other) const;
  bool IsTouchingLayers(unsigned layerMask) const;
  /// Whether the shape, as it stands now, holds a world position.
  bool Contains(Vec2 point) const;

  virtual Outline LocalOutline() const = 0;
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
  COMPONENT(BoxCollider2D, Collider2D)
  FIELDS(m_size)

 public:
  /// Zero stands for the node's rectangle.
  Vec2 Size() const { return m_size; }
  void SetSize(Vec2 size);

  Outline LocalOutline() const override;

 private:
  Vec2 m_size{0};
};

class CircleCollider2D : public Collider2D {
  COMPONENT(CircleCollider2D, Collider2D)
  FIELDS(m_radius)

 public:
  /// Zero stands for half of the longer side of the node's rectangle.
  float Radius() const { return m_radius; }

  Outline LocalOutline() const override;

 private:
  float m_radius = 0;
};

/// Closed paths of any shape: they may be concave or cross themselves, and one within another is a hole.
/// A path without area is ignored.
class PolygonCollider2D : public Collider2D {
  COMPONENT(PolygonCollider2D, Collider2D)
  FIELDS(m_paths)

 public:
  const std::vector<std::vector<Vec2>>& Paths() const { return m_paths; }
  void SetPaths(std::vector<std::vector<Vec2>> paths);

  Outline LocalOutline() const override;

 private:
  std::vector<std::vector<Vec2>> m_paths;
};

namespace Physics2D {

/// Which colliders a query sees: those under a canvas, or all others. It takes world positions for both,
/// which on an overlay canvas are screen positions.
enum class Space { World, Canvas };

/// The running colliders within `radius` of a point, as they stand now: the lowest z first, then the newest.
std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius, Space space = Space::World,
                                           unsigned layerMask = AllLayers);
/// The first of the colliders at a point, or empty.
Ref<Collider2D> OverlapPoint(Vec2 point, Space space = Space::World, unsigned layerMask = AllLayers);

/// Reports the triggers that have been entered or left, without waiting for the next step.
void DetectTriggers();

}  // namespace Physics2D
}  // namespace mindloft
