// Box2D moves the dynamic bodies. Triggers and queries test the shapes directly, so that they work without
// bodies and between steps. Everything in this file is in metres and radians.

#include "engine/physics/physics_2d.h"

#include <box2d/box2d.h>

#include <glm/gtc/matrix_transform.hpp>
#include <ranges>
#include <variant>

#include "engine/physics/convex_pieces.h"
#include "engine/physics/simulation.h"
#include "engine/ui/canvas.h"

namespace mindloft {
namespace {

// Under a canvas, 250 units are 2.5 metres.
constexpr float PixelsPerMetre = 100;
constexpr int VelocityIterations = 8, PositionIterations = 3;
/// Smaller changes of a pose or a shape are rounding errors.
constexpr float Tolerance = 2e-4f;

b2Vec2 ToBox(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox(b2Vec2 v) { return {v.x, v.y}; }

/// The part of a transform that lies in the plane.
struct Frame {
  Vec2 x{0}, y{0}, origin{0};

  Vec2 Apply(Vec2 point) const { return origin + x * point.x + y * point.y; }
  bool IsFinite() const { return std::isfinite(glm::length(x) + glm::length(y) + glm::length(origin)); }
  // The axes are directions, so only the turn is undone for them; the origin also loses the shift.
  Frame RelativeTo(const b2Transform& pose) const {
    return {FromBox(b2MulT(pose.q, ToBox(x))), FromBox(b2MulT(pose.q, ToBox(y))),
            FromBox(b2MulT(pose, ToBox(origin)))};
  }
  // The axes are compared in proportion to their length, the origin in metres. For two axes of
  // length 1 the differences may add up to 4e-4.
  bool IsCloseTo(const Frame& other) const {
    return glm::distance(x, other.x) + glm::distance(y, other.y) <=
               Tolerance * (glm::length(x) + glm::length(y)) &&
           glm::distance(origin, other.origin) <= Tolerance;
  }
};

// A solver and the space it works in: that of the topmost canvas above the root node, scaled to
// metres, or else the scene's own. Bodies share ownership of their world, so the solver lasts
// until the last of them is destroyed.
struct World {
  explicit World(Node& rootNode) : root(rootNode) {
    if (const Ref<Canvas> nearest = Canvas::Of(rootNode)) canvas = nearest->Root().Owner();
    // Walls are moved by putting them elsewhere, which would not wake what rests on them.
    solver.SetAllowSleeping(false);
  }

  float UnitsPerMetre() const { return canvas ? PixelsPerMetre : 1; }
  Mat4 ToScene() const { return canvas ? glm::scale(canvas->WorldMatrix(), Vec3(PixelsPerMetre)) : Mat4(1); }
  // Keeps the inverse until the canvas moves, as each body and query asks for it. Without a canvas
  // it stays the identity.
  const Mat4& FromScene() {
    if (canvas && canvas->WorldMatrix() != m_canvasMatrix) {
      m_canvasMatrix = canvas->WorldMatrix();
      m_fromScene = glm::inverse(ToScene());
    }
    return m_fromScene;
  }

  Ref<Node> root, canvas;
  b2World solver{{0, 0}};

 private:
  Mat4 m_canvasMatrix{0}, m_fromScene{1};
};

// A node's body in the solver. `rigid` may be null, and the body then stays static, as it was
// created. Push hands the node's state to the solver before a step, and Pull brings the result
// back.
struct Body {
  Body(Node& bodyNode, Ref<Rigidbody2D> rigidBody, std::shared_ptr<World> home)
      : node(bodyNode), rigid(rigidBody), world(std::move(home)) {
    const b2BodyDef definition;
    solid = world->solver.CreateBody(&definition);
  }
  ~Body() { world->solver.DestroyBody(solid); }

  bool IsDynamic() const { return rigid && rigid->bodyType == BodyType::Dynamic; }
  // A kinematic body without velocity counts as standing still: Push makes it static, and Solve
  // does not pull it. Whatever passes this test has a `rigid`, which Pull relies on.
  bool MovesItself() const {
    return IsDynamic() || (rigid && rigid->bodyType == BodyType::Kinematic &&
                           (rigid->velocity != Vec2(0) || rigid->angularVelocity != 0));
  }

  /// A dynamic body leaves out the shear of an unevenly scaled parent, or it would change shape as it rolls.
  Frame FrameOf(const Node& part) const {
    Mat4 matrix = part.WorldMatrix();
    if (IsDynamic()) {
      matrix = glm::scale(glm::translate(Mat4(1), part.Position()) * glm::mat4_cast(part.Rotation()),
                          part.WorldScale());
    }
    if (world->canvas) matrix = world->FromScene() * matrix;
    // The z axis and the z coordinates are dropped here.
    return {matrix[0], matrix[1], matrix[3]};
  }

  // The angle is that of the node's x axis, so an axis of (0, 2) gives 90 degrees whatever its
  // length. A pose that is not finite leaves the body where it is.
  b2Transform NodePose() const {
    const Frame frame = FrameOf(*node);
    return frame.IsFinite() ? b2Transform(ToBox(frame.origin), b2Rot(std::atan2(frame.x.y, frame.x.x)))
                            : solid->GetTransform();
  }

  void Push();
  void Pull();
  void UpdateMass();

  Ref<Node> node;
  Ref<Rigidbody2D> rigid;
  std::shared_ptr<World> world;
  b2Body* solid;
  /// The node's pose before the step, and as the last step left it.
  b2Transform pushed{{0, 0}, b2Rot(0)}, pulled = pushed;
  // Set when fixtures come or go and when the type or the fixed rotation changes; cleared by
  // UpdateMass.
  bool massIsStale = true;
};

// The node's pose is compared with the one the last step left. Just a difference beyond the
// tolerance, made by something other than the solver, moves the body; otherwise the solver keeps
// its own pose, and rounding on the way through the node does not add up. A new body starts at the
// origin, which is also the first value of `pulled`.
void Body::Push() {
  pushed = NodePose();
  if (b2Distance(pushed.p, pulled.p) + std::abs(b2MulT(pushed.q, pulled.q).GetAngle()) > Tolerance) {
    solid->SetTransform(pushed.p, pushed.q.GetAngle());
    pulled = pushed;
  }
  if (!rigid) return;

  const b2BodyType type = IsDynamic() ? b2_dynamicBody : MovesItself() ? b2_kinematicBody : b2_staticBody;
  // Compared before the setters below, which would hide the difference. Both setters make Box2D
  // work the mass out again from the fixtures, so UpdateMass has to come after them.
  massIsStale |= type != solid->GetType() || rigid->freezeRotation != solid->IsFixedRotation();
  solid->SetType(type);
  solid->SetFixedRotation(rigid->freezeRotation);
  if (IsDynamic() && (massIsStale || solid->GetMass() != rigid->mass)) UpdateMass();
  solid->SetBullet(rigid->continuous);
  solid->SetGravityScale(rigid->gravityScale);
  solid->SetLinearDamping(rigid->linearDrag);
  solid->SetAngularDamping(rigid->angularDrag);
  // The component's velocity is in canvas or scene units and its angular velocity in degrees: 250
  // a second under a canvas become 2.5 metres a second.
  solid->SetLinearVelocity(ToBox(rigid->velocity / world->UnitsPerMetre()));
  solid->SetAngularVelocity(rigid->freezeRotation ? 0 : glm::radians(rigid->angularVelocity));
}

/// Spreads the rigid body's mass evenly over its solid shapes.
void Body::UpdateMass() {
  float area = 0, inertia = 0;
  b2Vec2 moment{0, 0};
  for (const b2Fixture* fixture = solid->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    b2MassData part;
    // With a density of 1 the mass of a part is its area, and its inertia is taken about the
    // body's origin.
    fixture->GetShape()->ComputeMass(&part, 1);
    area += part.mass;
    inertia += part.I;
    moment += part.mass * part.center;
  }
  // Without solid shapes this stands as it is: the mass at the body's origin, with no inertia.
  b2MassData total{rigid->mass, {0, 0}, 0};
  if (area > 0 && rigid->mass > 0) {
    // The centre is weighted by area: areas of 1 at x = 0 and 3 at x = 4 put it at x = 3.
    total.center = 1 / area * moment;
    // The solver takes the centre's share off again, and must be left with more than a rounding error.
    total.I = rigid->mass * std::max(inertia / area, total.center.LengthSquared() * 1.00001f + 1e-4f);
  }
  solid->SetMassData(&total);
  massIsStale = false;
}

void Body::Pull() {
  // 1 for a free axis and 0 for a frozen one. A frozen axis takes its coordinate from before the
  // step and has its velocity set to 0.
  const Vec2 free{!rigid->freezeX, !rigid->freezeY};
  const Vec2 position = glm::mix(FromBox(pushed.p), FromBox(solid->GetPosition()), free);
  // The solver's body is put back too, or it would drift away from the node along the frozen axis.
  if (free != Vec2(1)) solid->SetTransform(ToBox(position), solid->GetAngle());
  rigid->velocity = FromBox(solid->GetLinearVelocity()) * free * world->UnitsPerMetre();
  rigid->angularVelocity = glm::degrees(solid->GetAngularVelocity());

  node->SetPosition(Vec2(world->ToScene() * Vec4(position, 0, 1)));
  // Just the turn made since Push is put on top of the node's rotation, so that a tilt out of the
  // plane is kept.
  const float turn = b2MulT(pushed.q, solid->GetTransform().q).GetAngle();
  if (turn != 0) node->SetRotation(glm::normalize(glm::angleAxis(turn, Vec3(0, 0, 1)) * node->Rotation()));
  // Read back from the node and not from the solver, so that the next Push compares like with like
  // and does not take rounding for a move.
  pulled = NodePose();
}

using Piece = std::variant<b2CircleShape, b2PolygonShape>;

// The pointer leads into the piece itself, so it holds as long as the piece stays where it is.
const b2Shape* AsShape(const Piece& piece) {
  return std::visit([](const b2Shape& shape) { return &shape; }, piece);
}

b2CircleShape Circle(Vec2 center, float radius) {
  b2CircleShape circle;
  circle.m_p = ToBox(center);
  circle.m_radius = radius;
  return circle;
}

/// Filled in by hand, because `b2PolygonShape::Set` refuses the narrow pieces of a drawn line.
b2PolygonShape Polygon(const std::vector<Vec2>& corners) {
  // The corners must run counter-clockwise and fit Box2D's limit of eight; ConvexPieces gives
  // three or four.
  b2PolygonShape polygon;
  // No rounded margin, so that triggers and queries test the exact outline. MakeFixtures adds one
  // for the solver.
  polygon.m_radius = 0;
  polygon.m_count = static_cast<int>(corners.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 side = Normalized(corners[(i + 1) % corners.size()] - corners[i]);
    polygon.m_vertices[i] = ToBox(corners[i]);
    // Points outwards: a bottom side running along (1, 0) gets (0, -1).
    polygon.m_normals[i] = {side.y, -side.x};
    polygon.m_centroid += ToBox(corners[i] / static_cast<float>(corners.size()));
  }
  return polygon;
}

using Seating2D = Seating<Rigidbody2D, Body, World>;

/// A running collider.
struct Shape {
  // The seat is released after this has run, so the body is still there to destroy the fixtures
  // on.
  ~Shape() { DropFixtures(); }

  /// Catches up with the collider's node.
  void Follow(Seating2D& seating) {
    Node& node = collider->Owner();
    // Held here because the seat may let go of the old body, on which the fixtures still have to
    // be destroyed. It is null on the first call, when there are none.
    const std::shared_ptr<Body> before = seat.body;
    if (seating.Update(node, seat)) {
      DropFixtures(before.get());
      stale = true;
    }
    const Rect rect = node.LocalRect();
    // The node's rectangle counts as part of the shape, since boxes and circles without a size of
    // their own are made from it.
    stale |= rect.min != seenRect.min || rect.max != seenRect.max;
    if (!stale && node.WorldMatrix() == seenMatrix) return;
    seenRect = rect;
    seenMatrix = node.WorldMatrix();
    moved = true;

    pose = seat.body->NodePose();
    const Frame relative = seat.body->FrameOf(node).RelativeTo(pose);
    // A collider that moves along with its body keeps its place in the body's space. Its pieces
    // and fixtures then stay, and just the pose and the bounds are renewed.
    if (stale || !relative.IsCloseTo(frame)) Cut(relative);
    for (size_t i = 0; i < pieces.size(); ++i) {
      b2AABB box;
      AsShape(pieces[i])->ComputeAABB(&box, pose, 0);
      // The first piece replaces the old bounds and the others extend them. Without pieces the old
      // bounds remain, but the overlap tests go through the pieces and find nothing.
      bounds.Combine(i == 0 ? box : bounds, box);
    }
  }

  // Makes the pieces in the body's space. The fixtures are dropped with the old pieces and made
  // again before the world is next stepped.
  void Cut(const Frame& relative) {
    frame = relative;
    stale = false;
    DropFixtures();
    pieces.clear();
    if (!frame.IsFinite()) return;

    Collider2D::Outline outline = collider->LocalOutline();
    // A circle stays round under uneven scaling and takes the longer axis: a radius of 1 with axes
    // of 2 and 3 becomes 3.
    const float radius = outline.radius * std::max(glm::length(frame.x), glm::length(frame.y));
    if (radius > b2_linearSlop)
      pieces.push_back(Circle(frame.Apply(outline.center + collider->offset), radius));
    for (std::vector<Vec2>& path : outline.paths) {
      // The offset is added before the frame is applied, so it turns and scales with the node.
      for (Vec2& point : path) point = frame.Apply(point + collider->offset);
    }
    for (const std::vector<Vec2>& corners : ConvexPieces(outline.paths)) pieces.push_back(Polygon(corners));
  }

  // Existing fixtures are kept, so a change of friction or bounciness shows once they have been
  // dropped and made anew.
  void MakeFixtures() {
    if (collider->isTrigger || !fixtures.empty()) return;
    // A copy, because the margin set below is for the solver alone. Box2D clones the shape, so the
    // copy may go afterwards.
    for (Piece piece : pieces) {
      if (auto* polygon = std::get_if<b2PolygonShape>(&piece)) polygon->m_radius = b2_polygonRadius;
      b2FixtureDef definition;
      definition.shape = AsShape(piece);
      definition.friction = collider->friction;
      definition.restitution = collider->bounciness;
      // Solve finds the shape of a contact by this address.
      definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
      fixtures.push_back(seat.body->solid->CreateFixture(&definition));
      seat.body->massIsStale = true;
    }
  }

  void DropFixtures() { DropFixtures(seat.body.get()); }
  void DropFixtures(Body* body) {
    for (b2Fixture* fixture : fixtures | std::views::reverse) {
      body->solid->DestroyFixture(fixture);
      body->massIsStale = true;
    }
    fixtures.clear();
  }

  bool Overlaps(const b2Shape* other, const b2Transform& otherPose) const {
    return std::ranges::any_of(pieces, [&](const Piece& piece) {
      return b2TestOverlap(AsShape(piece), 0, other, 0, pose, otherPose);
    });
  }

  // The cheap tests come first. Shapes of one body do not count as overlapping, which also rules
  // out a shape with itself, and shapes of different worlds have no coordinates in common.
  bool Overlaps(const Shape& other) const {
    return b2TestOverlap(bounds, other.bounds) && seat.body != other.seat.body &&
           seat.body->world == other.seat.body->world &&
           std::ranges::any_of(other.pieces,
                               [&](const Piece& piece) { return Overlaps(AsShape(piece), other.pose); });
  }

  /// Takes a circle in the scene's coordinates.
  bool Overlaps(Vec2 center, float radius) const {
    const Mat4& fromScene = seat.body->world->FromScene();
    const b2CircleShape circle =
        Circle(fromScene * Vec4(center, 0, 1), radius * glm::length(Vec2(fromScene[0])));
    return Overlaps(&circle, b2Transform({0, 0}, b2Rot(0)));
  }

  Collider2D* collider = nullptr;
  int serial = 0;
  Seating2D::Seat seat;
  Mat4 seenMatrix{0};
  Rect seenRect;
  /// Whether it must be cut anew, and whether its overlaps must be tested anew.
  bool stale = true, moved = true;

  /// The pieces lie in the body's space; `frame` is the collider's node in that space.
  b2Transform pose{{0, 0}, b2Rot(0)};
  Frame frame;
  std::vector<Piece> pieces;
  b2AABB bounds{{0, 0}, {0, 0}};
  std::vector<b2Fixture*> fixtures;

  struct Touch {
    ObjectId collider;
    int layer;
  };
  // Kept by id, so an entry does no harm after the other collider's shape is gone.
  std::vector<Touch> touches;
};

// Keeps a shape for each enabled collider, along with the overlaps and collisions found last. New
// contacts are compared with those to tell what begins, lasts and ends. Reports are gathered
// meanwhile and delivered at the end, when the lists are up to date and handlers can change the
// colliders.
class Simulation {
 public:
  Seating2D seating;

  void Add(Collider2D& collider) {
    Shape& shape = m_shapeOf[&collider];
    shape.collider = &collider;
    shape.serial = ++m_lastSerial;
    m_shapes.push_back(&shape);
  }

  // The contacts and the list hold pointers to the shape, so they are cleared before the map
  // destroys it. No exit is reported for contacts dropped here.
  void Remove(const Collider2D& collider) {
    const Shape* shape = Find(collider);
    for (Contacts<Shape>* contacts : {&m_overlaps, &m_collisions}) {
      std::erase_if(*contacts, [&](const Contact<Shape>& contact) { return contact.Involves(shape); });
    }
    std::erase(m_shapes, shape);
    m_shapeOf.erase(&collider);
  }

  Shape* Find(const Collider2D& collider) {
    const auto found = m_shapeOf.find(&collider);
    return found == m_shapeOf.end() ? nullptr : &found->second;
  }

  /// The shapes, oldest first, as their nodes stand now.
  const std::vector<Shape*>& CurrentShapes() {
    for (Shape* shape : m_shapes) shape->Follow(seating);
    return m_shapes;
  }

  // Solves first, so that triggers are tested where the bodies have come to stand. If A touched B
  // before and now touches B and C, just A with C is reported as entered.
  void Step() {
    Reports<Collider2D> reports;
    Contacts<Shape> collisions = Solve();
    reports.Add(Without(m_collisions, collisions), &Component::OnCollisionExit2D);
    reports.Add(Without(collisions, m_collisions), &Component::OnCollisionEnter2D);
    m_collisions = std::move(collisions);

    const Contacts<Shape> entered = UpdateOverlaps(reports);
    // Overlaps that have just begun were reported as entered and are left out here.
    reports.Add(Without(m_overlaps, entered), &Component::OnTriggerStay2D);
    // Comes before the delivery, so that a handler asking IsTouching gets the answer for this
    // step.
    RecordTouches();
    reports.Deliver();
  }

  /// Returns the overlaps that have begun. The shapes must be current.
  Contacts<Shape> UpdateOverlaps(Reports<Collider2D>& reports) {
    std::vector<Shape*> moved;
    std::ranges::copy_if(m_shapes, std::back_inserter(moved), &Shape::moved);
    if (moved.empty()) return {};

    Contacts<Shape> overlaps = m_overlaps;
    // An overlap of two shapes that both stayed put still holds. The others are dropped and tested
    // again below.
    std::erase_if(overlaps, [](const Contact<Shape>& contact) {
      return contact.first->moved || contact.second->moved;
    });
    for (Shape* trigger : m_shapes) {
      if (!trigger->collider->isTrigger) continue;
      // A trigger that moved is tested against every shape, one that stayed just against those
      // that moved. Each tested pair thus has a moved shape in it, and none of the overlaps kept
      // above is added again.
      for (Shape* other : trigger->moved ? m_shapes : moved) {
        if (trigger->Overlaps(*other)) overlaps.emplace_back(*trigger, *other);
      }
    }
    // Cleared after the loop, which still reads the flags.
    for (Shape* shape : moved) shape->moved = false;
    SortContacts(overlaps);

    const Contacts<Shape> entered = Without(overlaps, m_overlaps);
    reports.Add(Without(m_overlaps, overlaps), &Component::OnTriggerExit2D);
    reports.Add(entered, &Component::OnTriggerEnter2D);
    m_overlaps = std::move(overlaps);
    return entered;
  }

 private:
  /// Steps the worlds that need it, and returns the solid shapes that touch.
  Contacts<Shape> Solve() {
    // Seats each shape and brings it up to date before the bodies are listed.
    CurrentShapes();
    const std::vector<Body*> bodies = seating.Bodies();
    Contacts<Shape> collisions;
    const std::vector<World*> worlds = LivelyWorlds(bodies);
    for (World* world : worlds) {
      // Fixtures come before Push, because UpdateMass measures them. Worlds that are not stepped
      // get none.
      for (Shape* shape : m_shapes) {
        if (shape->seat.body->world.get() == world) shape->MakeFixtures();
      }
      for (Body* body : bodies) {
        if (body->world.get() == world) body->Push();
      }
      world->solver.SetGravity(ToBox(PhysicsWorld::GravityOf(*world->root)));
      world->solver.Step(Time::FixedDelta, VelocityIterations, PositionIterations);

      const auto shapeOf = [](b2Fixture* fixture) -> Shape& {
        return *reinterpret_cast<Shape*>(fixture->GetUserData().pointer);
      };
      // Box2D also lists pairs whose boxes merely overlap, hence the test for touching. Two shapes
      // made of several pieces can come up more than once.
      for (b2Contact* contact = world->solver.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching())
          collisions.emplace_back(shapeOf(contact->GetFixtureA()), shapeOf(contact->GetFixtureB()));
      }
    }
    // Nodes are moved after all the worlds have been stepped.
    for (Body* body : bodies) {
      if (body->MovesItself()) body->Pull();
    }
    // The step has moved nodes, and the overlap tests that follow need the shapes' new poses.
    if (!worlds.empty()) CurrentShapes();
    SortContacts(collisions);
    return collisions;
  }

  // Notes each contact on both of its shapes, trigger overlaps and collisions alike, with the
  // other's layer as it is now.
  void RecordTouches() {
    for (Shape* shape : m_shapes) shape->touches.clear();
    for (const Contacts<Shape>* contacts : {&m_overlaps, &m_collisions}) {
      for (const auto& [first, second] : *contacts) {
        first->touches.push_back({second->collider->Id(), second->collider->Owner().Layer()});
        second->touches.push_back({first->collider->Id(), first->collider->Owner().Layer()});
      }
    }
  }

  // The elements of this map keep their addresses as it grows. The list, the contacts and the
  // fixtures' user data all point to them, so a container that moves its elements would not do.
  std::unordered_map<const Collider2D*, Shape> m_shapeOf;
  std::vector<Shape*> m_shapes;
  Contacts<Shape> m_overlaps, m_collisions;
  int m_lastSerial = 0;
};

Simulation& Sim() { return PerRun<Simulation>(); }

}  // namespace

REGISTER(Rigidbody2D)
REGISTER(Collider2D)
REGISTER(BoxCollider2D)
REGISTER(CircleCollider2D)
REGISTER(PolygonCollider2D)

void StepPhysics2D() { Sim().Step(); }

void Rigidbody2D::OnEnable() { Sim().seating.Add(*this); }
void Rigidbody2D::OnDisable() { Sim().seating.Remove(*this); }

// The velocities are cleared for the other types, since a kinematic body would go on moving with
// what it had as a dynamic one.
void Rigidbody2D::SetBodyType(BodyType type) {
  bodyType = type;
  if (type == BodyType::Dynamic) return;
  velocity = Vec2(0);
  angularVelocity = 0;
}

void Collider2D::OnEnable() { Sim().Add(*this); }
void Collider2D::OnDisable() { Sim().Remove(*this); }

// Just marks the shape, which is cut anew when it next follows its node. A collider that is not
// enabled has no shape, and gets a stale one on enabling.
void Collider2D::Reshape() {
  if (Shape* shape = Sim().Find(*this)) shape->stale = true;
}

// Answers from the last step's record, so moves made since then do not show.
bool Collider2D::IsTouching(const Collider2D& other) const {
  const Shape* shape = Sim().Find(*this);
  return shape && std::ranges::count(shape->touches, other.Id(), &Shape::Touch::collider) > 0;
}

bool Collider2D::IsTouchingLayers(unsigned layerMask) const {
  const Shape* shape = Sim().Find(*this);
  return shape && std::ranges::any_of(shape->touches, [&](const Shape::Touch& touch) {
           // Layer 3 is tested by bit 3, so a mask of 8 lets it through.
           return layerMask >> touch.layer & 1;
         });
}

// Brings its own shape up to date first, so it also holds between steps. A circle of radius 0
// stands for the point.
bool Collider2D::Contains(Vec2 point) const {
  Shape* shape = Sim().Find(*this);
  if (!shape) return false;
  shape->Follow(Sim().seating);
  return shape->Overlaps(point, 0);
}

void BoxCollider2D::SetSize(Vec2 size) {
  m_size = size;
  Reshape();
}

Collider2D::Outline BoxCollider2D::LocalOutline() const {
  // A size of (2, 4) reaches from (-1, -2) to (1, 2) about the node's origin; a size of zero takes
  // the node's rectangle.
  const Rect box = m_size == Vec2(0) ? Owner().LocalRect() : Rect{-m_size / 2.f, m_size / 2.f};
  return {.paths = {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}}};
}

Collider2D::Outline CircleCollider2D::LocalOutline() const {
  // Without a radius of its own, the circle takes half the longer side of the node's rectangle: 40
  // by 60 gives 30.
  if (m_radius > 0) return {.radius = m_radius};
  const Rect rect = Owner().LocalRect();
  return {.center = rect.Center(), .radius = std::max(rect.Size().x, rect.Size().y) / 2};
}

void PolygonCollider2D::SetPaths(std::vector<std::vector<Vec2>> paths) {
  m_paths = std::move(paths);
  Reshape();
}

Collider2D::Outline PolygonCollider2D::LocalOutline() const { return {.paths = m_paths}; }

namespace Physics2D {

std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius, Space space, unsigned layerMask) {
  std::vector<Ref<Collider2D>> found;
  // Goes from the newest shape to the oldest. The stable sort below puts the smallest z first and
  // keeps this order among equals.
  for (const Shape* shape : Sim().CurrentShapes() | std::views::reverse) {
    const bool inSpace = (shape->seat.body->world->canvas ? Space::Canvas : Space::World) == space;
    const bool inLayers = layerMask >> shape->collider->Owner().Layer() & 1;
    if (inSpace && inLayers && shape->Overlaps(center, radius)) found.push_back(shape->collider);
  }
  std::ranges::stable_sort(found, {},
                           [](const Ref<Collider2D>& collider) { return collider->Owner().Position().z; });
  return found;
}

Ref<Collider2D> OverlapPoint(Vec2 point, Space space, unsigned layerMask) {
  const std::vector<Ref<Collider2D>> found = OverlapCircle(point, 0, space, layerMask);
  return found.empty() ? nullptr : found.front();
}

// Finds the trigger overlaps that have begun or ended without stepping the bodies. They are
// remembered, so the next step does not report them as entered again. The record behind IsTouching
// is left as it was.
void DetectTriggers() {
  Reports<Collider2D> reports;
  Sim().CurrentShapes();
  Sim().UpdateOverlaps(reports);
  reports.Deliver();
}

}  // namespace Physics2D
}  // namespace mindloft
