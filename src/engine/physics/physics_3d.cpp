// Bullet moves the dynamic bodies. Triggers and casts measure the distance between shapes directly.

#include "engine/physics/physics_3d.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletDynamicsCommon.h>

#include <list>
#include <optional>
#include <ranges>

#include "engine/physics/simulation.h"

namespace mindloft {
namespace {

/// Smaller distances and changes count as none.
constexpr float Tolerance = 1e-3f;
// Keeps flat or zero-scaled shapes solid: a box of height 0 still gets a half height of 0.005.
constexpr float SmallestHalfSize = 0.005f;
// Bounds a cast that creeps past a shape in ever smaller steps; one that runs out of steps counts
// as a miss.
constexpr int MaxCastSteps = 64;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet scales motion by these factors, so a frozen axis gives 0: freezing y alone yields (1, 0,
// 1).
btVector3 Freedom(Axes frozen) { return btVector3(!frozen.x, !frozen.y, !frozen.z); }

// The transform carries rotation and position only; scale goes into a shape's half size instead.
btTransform PoseOf(const Node& node, Vec3 localPoint = Vec3(0)) {
  const Quat rotation = node.Rotation();
  return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(node.ToWorld(localPoint)));
}

bool AreClose(const btTransform& a, const btTransform& b) {
  float difference = a.getOrigin().distance(b.getOrigin());
  for (int row = 0; row < 3; ++row) difference += a.getBasis()[row].distance(b.getBasis()[row]);
  return difference <= Tolerance;
}

/// Zero or less where the shapes overlap.
float Gap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
          const btTransform& poseB) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver penetration;
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = poseA;
  input.m_transformB = poseB;
  btPointCollector closest;
  btGjkPairDetector(&a, &b, &simplex, &penetration).getClosestPoints(input, closest, nullptr);
  // Without a result the gap is 0, which `Overlaps` takes as apart and a cast takes as a hit.
  return closest.m_hasResult ? closest.m_distance : 0;
}

struct World {
  explicit World(Node& rootNode) : root(rootNode) {
    // With one point of contact a step, a cylinder that lands flat would rock on its rim.
    configuration.setConvexConvexMultipointIterations(4);
  }

  // Each world allocates its own pools, so they are kept small.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }

  Ref<Node> root;
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver constraints;
  // Holds pointers to the members above, so it must stay below them: built last, destroyed first.
  btDiscreteDynamicsWorld solver{&dispatcher, &broadphase, &constraints, &configuration};
};

struct Shape;

// What the solver sees of one seat: all solid shapes that share a rigid body, or a lone node's
// colliders without one. It may be taken apart at any time; the next `Push` builds it again.
// Holding the world here keeps the solver alive until the body has left it.
struct Body {
  Body(Node& bodyNode, Ref<Rigidbody3D> rigidBody, std::shared_ptr<World> home)
      : node(bodyNode), rigid(rigidBody), world(std::move(home)) {}
  ~Body() { TakeApart(); }

  bool MovesItself() const { return rigid && !rigid->isKinematic; }
  /// Must come before any change to its shapes.
  void TakeApart() {
    // The solver keeps a bare pointer to the body, and the body one to the compound, so they go in
    // this order.
    if (solid) world->solver.removeRigidBody(&*solid);
    solid.reset();
    compound.reset();
    parts.clear();
  }
  void Assemble(float mass, std::list<Shape>& shapes);
  void Push(std::list<Shape>& shapes);
  void Pull();

  Ref<Node> node;
  Ref<Rigidbody3D> rigid;
  std::shared_ptr<World> world;
  /// The solid shapes, in the order of the compound's children.
  std::vector<Shape*> parts;
  std::optional<btCompoundShape> compound;
  std::optional<btRigidBody> solid;
  // The mass of the last `Assemble`. A switch between kinematic and dynamic changes it too, and so
  // causes a rebuild.
  float assembledMass = 0;
};

using Seating3D = Seating<Rigidbody3D, Body, World>;

/// A running collider.
struct Shape {
  Shape(Collider3D& owner, int number) : collider(&owner), serial(number) {}
  // The body's compound and `parts` point into this shape, so they must be dropped before its
  // members go.
  ~Shape() {
    if (seat.body) seat.body->TakeApart();
  }

  /// Catches up with the collider's node.
  void Follow(Seating3D& seating) {
    Node& node = collider->Owner();
    // Held here because `Update` overwrites the seat, which may be the old body's last owner. If
    // other shapes keep that body, it must still let go of this one.
    const std::shared_ptr<Body> before = seat.body;
    const bool reseated = seating.Update(node, seat);
    if (reseated && before) before->TakeApart();

    pose = PoseOf(node, collider->center);
    // Relative to the body's node, so moving the whole body changes `pose` but forces no rebuild.
    const btTransform relative = PoseOf(*seat.body->node).inverseTimes(pose);
    // A mirrored node has negative scale, hence the absolute value: half size 1 at scale -3 gives
    // 3.
    const Vec3 half = glm::max(collider->HalfSize() * glm::abs(node.WorldScale()), Vec3(SmallestHalfSize));
    // Compares with the values last built, not those of the last call, so slow changes add up
    // until they pass the tolerance.
    if (!reseated && isTrigger == collider->isTrigger && glm::distance(half, halfSize) <= Tolerance &&
        AreClose(relative, poseInBody)) {
      return;
    }
    // The compound still points to the old convex shape, which is replaced below.
    seat.body->TakeApart();
    isTrigger = collider->isTrigger;
    halfSize = half;
    poseInBody = relative;
    convex = MakeConvex();
  }

  std::unique_ptr<btConvexShape> MakeConvex() const {
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
    // 2, 1) becomes 1.
    const float radius = std::max(halfSize.x, halfSize.z);
    if (collider->Kind() == Collider3D::Shape::Box) return std::make_unique<btBoxShape>(ToBullet(halfSize));
    return std::make_unique<btSphereShape>(std::max(radius, halfSize.y));
  }

  bool Overlaps(const Shape& other) const {
    // The half diagonals bound both shapes, so far pairs skip the costly gap test. Two unit boxes
    // have a reach of about 1.73 and are skipped beyond about 2.6. Shapes that merely touch do not
    // overlap.
    const float reach = glm::length(halfSize) + glm::length(other.halfSize);
    return seat.body != other.seat.body && seat.body->world == other.seat.body->world &&
           pose.getOrigin().distance(other.pose.getOrigin()) <= 1.5f * reach &&
           Gap(*convex, pose, *other.convex, other.pose) < 0;
  }

  Collider3D* collider;
  int serial;
  Seating3D::Seat seat;
  bool isTrigger = false;
  Vec3 halfSize{0};
  btTransform pose = btTransform::getIdentity(), poseInBody = pose;
  std::unique_ptr<btConvexShape> convex;
};

// Every shape seated here must have been through `Follow`, which makes its convex shape and its
// pose in the body.
void Body::Assemble(float mass, std::list<Shape>& shapes) {
  TakeApart();
  assembledMass = mass;
  compound.emplace(false);
  for (Shape& shape : shapes) {
    if (shape.seat.body.get() != this || shape.isTrigger) continue;
    // Both lists grow together, so a child index reported by the solver also finds the shape in
    // `parts`.
    parts.push_back(&shape);
    compound->addChildShape(shape.poseInBody, shape.convex.get());
  }
  // The inertia given here serves bodies without solid shapes, since an empty compound has no
  // extents to derive one from.
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &*compound, btVector3(mass, mass, mass));
  info.m_startWorldTransform = PoseOf(*node);
  // The first solid shape sets the surface of the whole body. Frictions of 0.4 and 0.9 meet as
  // sqrt(0.4) * sqrt(0.9) = 0.6.
  if (!parts.empty()) {
    compound->calculateLocalInertia(mass, info.m_localInertia);
    // The solver multiplies the values of two bodies that meet.
    info.m_friction = std::sqrt(parts[0]->collider->friction);
    // An unmoved body contributes 1, which leaves the bounciness of the dynamic one as the
    // product.
    info.m_restitution = mass > 0 ? parts[0]->collider->bounciness : 1;
  }
  solid.emplace(info);
  solid->setUserPointer(this);
  // Must be set before the body is added, or the world would give it its own gravity in place of
  // the one from `Push`.
  solid->setFlags(BT_DISABLE_WORLD_GRAVITY);
  // A sleeping body would not respond to the velocities and gravity set before each step.
  solid->setActivationState(DISABLE_DEACTIVATION);
  if (parts.empty()) {
    // With no group and no mask it collides with nothing, yet still falls and drifts.
    world->solver.addRigidBody(&*solid, 0, 0);
  } else {
    world->solver.addRigidBody(&*solid);
  }
}

// The node and the component's fields are the truth between steps; this copies them to the solver,
// so changes made by code take effect.
void Body::Push(std::list<Shape>& shapes) {
  // Bullet treats mass 0 as immovable, so a dynamic body gets at least a tiny mass.
  const float mass = MovesItself() ? std::max(rigid->mass, Tolerance) : 0;
  if (!solid || mass != assembledMass) Assemble(mass, shapes);
  solid->setCenterOfMassTransform(PoseOf(*node));
  if (!MovesItself()) return;
  // The factors come before the velocities, which are multiplied by them to clear motion along
  // frozen axes.
  solid->setLinearFactor(Freedom(rigid->freezePosition));
  solid->setAngularFactor(Freedom(rigid->freezeRotation));
  solid->setLinearVelocity(ToBullet(rigid->velocity) * solid->getLinearFactor());
  solid->setAngularVelocity(ToBullet(rigid->angularVelocity) * solid->getAngularFactor());
  solid->setGravity(ToBullet(rigid->useGravity ? PhysicsWorld::GravityOf(*world->root) : Vec3(0)));
  // Bullet's damping is the share of speed lost per second. Drag 1 gives about 0.63, leaving
  // exp(-1), or 37 percent, after one second.
  solid->setDamping(1 - std::exp(-rigid->linearDrag), 1 - std::exp(-rigid->angularDrag));
}

// Only for bodies that move themselves, as it needs `rigid`. Velocities go back too, so that the
// next `Push` carries on from the result of collisions.
void Body::Pull() {
  const btQuaternion rotation = solid->getOrientation();
  node->SetPosition(FromBullet(solid->getCenterOfMassPosition()));
  node->SetRotation(Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z()));
  rigid->velocity = FromBullet(solid->getLinearVelocity());
  rigid->angularVelocity = FromBullet(solid->getAngularVelocity());
}

void GatherCollisions(World& world, Contacts<Shape>& collisions) {
  const auto partOf = [](const btCollisionObject* object, int index) -> Shape& {
    const std::vector<Shape*>& parts = static_cast<Body*>(object->getUserPointer())->parts;
    // An index of -1 turns into a huge unsigned number and falls back to the first part. There is
    // one, as bodies without parts collide with nothing.
    return *parts[static_cast<size_t>(index) < parts.size() ? index : 0];
  };
  for (int i = 0; i < world.dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *world.dispatcher.getManifoldByIndexInternal(i);
    // A manifold can outlast the contact while the bounds of two bodies still overlap.
    if (manifold.getNumContacts() == 0) continue;
    const btManifoldPoint& point = manifold.getContactPoint(0);
    collisions.emplace_back(partOf(manifold.getBody0(), point.m_index0),
                            partOf(manifold.getBody1(), point.m_index1));
  }
}

class Simulation {
 public:
  Seating3D seating;

  void Add(Collider3D& collider) { m_shapes.emplace_back(collider, ++m_lastSerial); }

  void Remove(const Collider3D& collider) {
    const auto shape = std::ranges::find(m_shapes, &collider, &Shape::collider);
    // Contacts hold bare pointers to the shape. Forgetting them also means that a collider
    // switched on again reports its contacts anew.
    std::erase_if(m_contacts, [&](const Contact<Shape>& contact) { return contact.Involves(&*shape); });
    m_shapes.erase(shape);
  }

  /// The shapes, oldest first, as their nodes stand now.
  std::list<Shape>& CurrentShapes() {
    for (Shape& shape : m_shapes) shape.Follow(seating);
    return m_shapes;
  }

  void Step() {
    Contacts<Shape> collisions = Solve(), overlaps;
    for (Shape& trigger : m_shapes) {
      if (!trigger.isTrigger) continue;
      for (Shape& other : m_shapes) {
        // Two overlapping triggers are found twice; `Contact` orders each pair by serial, so
        // `SortContacts` drops the second.
        if (trigger.Overlaps(other)) overlaps.emplace_back(trigger, other);
      }
    }
    SortContacts(collisions);
    SortContacts(overlaps);

    Reports<Collider3D> reports;
    // `m_contacts` still holds both kinds of contact from the last step, so only pairs that did
    // not meet then are reported.
    reports.Add(Without(collisions, m_contacts), &Component::OnCollisionEnter3D);
    reports.Add(Without(overlaps, m_contacts), &Component::OnTriggerEnter3D);
    m_contacts.clear();
    // Merging keeps the list sorted, which `Without` relies on in the next step.
    std::merge(collisions.begin(), collisions.end(), overlaps.begin(), overlaps.end(),
               std::back_inserter(m_contacts));
    // Comes last because hooks may switch colliders on or off, which changes `m_shapes` and
    // `m_contacts`.
    reports.Deliver();
  }

 private:
  Contacts<Shape> Solve() {
    // Seats must be current before `Bodies` is called, and shapes built before any `Push`.
    CurrentShapes();
    const std::vector<Body*> bodies = seating.Bodies();
    Contacts<Shape> collisions;
    for (World* world : LivelyWorlds(bodies)) {
      auto members =
          bodies | std::views::filter([&](const Body* body) { return body->world.get() == world; });
      // Bodies that do not move are pushed too, so the solver has them where their nodes are now.
      for (Body* body : members) body->Push(m_shapes);
      // Zero substeps make Bullet advance once by exactly this time instead of dividing it into
      // steps of its own.
      world->solver.stepSimulation(Time::FixedDelta, 0);
      // Must precede `CurrentShapes`, which may take bodies apart and with them their manifolds
      // and `parts`.
      GatherCollisions(*world, collisions);
      for (Body* body : members | std::views::filter(&Body::MovesItself)) body->Pull();
      // The nodes have moved, so poses are refreshed for the trigger tests and for later worlds.
      CurrentShapes();
    }
    return collisions;
  }

  std::list<Shape> m_shapes;
  Contacts<Shape> m_contacts;
  int m_lastSerial = 0;
};

Simulation& Sim() { return PerRun<Simulation>(); }

}  // namespace

REGISTER(Rigidbody3D)
REGISTER(Collider3D)
REGISTER(BoxCollider3D)
REGISTER(SphereCollider3D)

void Read(const Data& data, Axes& axes, Binder&) {
  const std::string& letters = data.Text();
  // Order and repeats do not matter: `zx` and `xz` both give {true, false, true}.
  if (letters.find_first_not_of("xyz") != letters.npos) data.Fail("expected some of the letters x, y and z");
  const auto has = [&](char letter) { return letters.find(letter) != letters.npos; };
  axes = {has('x'), has('y'), has('z')};
}

void StepPhysics3D() { Sim().Step(); }

// Raises the seating's version, so each collider looks up its body again at its next `Follow`.
void Rigidbody3D::OnEnable() { Sim().seating.Add(*this); }
void Rigidbody3D::OnDisable() { Sim().seating.Remove(*this); }
void Collider3D::OnEnable() { Sim().Add(*this); }
void Collider3D::OnDisable() { Sim().Remove(*this); }

std::vector<Physics3D::Hit> Physics3D::SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                                     float maxDistance) {
  const btSphereShape sphere(radius);
  std::vector<Hit> hits;
  for (const Shape& shape : Sim().CurrentShapes()) {
    // The sphere can always go as far as the shape is away from it.
    float distance = 0;
    // A unit sphere radius of 0.5 facing a wall 5 away finds a gap of 4.5, moves there, finds no
    // gap and reports 4.5. An overlap at the start reports 0.
    for (int step = 0; step < MaxCastSteps && distance <= maxDistance; ++step) {
      const btTransform pose(btQuaternion::getIdentity(),
                             ToBullet(origin + Normalized(direction) * distance));
      const float gap = Gap(sphere, pose, *shape.convex, shape.pose);
      if (gap <= Tolerance) {
        hits.push_back({shape.collider, distance});
        break;
      }
      distance += gap;
    }
  }
  // Stable, so hits at equal distance stay in order of age, oldest first.
  std::ranges::stable_sort(hits, {}, &Hit::distance);
  return hits;
}

}  // namespace mindloft
