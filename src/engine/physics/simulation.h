#pragma once

// What the two kinds of physics share: who belongs to which body, and the reporting of contacts.

#include <algorithm>
#include <array>
#include <map>

#include "engine/physics/physics_world.h"

namespace mindloft {

void StepPhysics2D();
void StepPhysics3D();

/// Changes when a node, or one above it, gets another parent.
uint64_t AncestryOf(const Node& node);

/// Sorts nodes into bodies and bodies into worlds, each of which lives while somebody is seated in it.
/// A `Body` is made from its node, its rigid body, if any, and its world; a `World` from its root.
template <class Rigid, class Body, class World>
class Seating {
 public:
  struct Seat {
    std::shared_ptr<Body> body;
    uint64_t ancestry = 0;
    int version = 0;
  };

  void Add(Rigid& rigid) {
    m_rigids.emplace_back(&rigid, Seat{});
    ++m_version;
  }
  void Remove(Rigid& rigid) {
    std::erase_if(m_rigids, [&](const auto& entry) { return entry.first == &rigid; });
    ++m_version;
  }

  /// Brings a node's seat up to date; true when it has another body now.
  bool Update(Node& node, Seat& seat) {
    const uint64_t ancestry = AncestryOf(node);
    if (seat.body && seat.ancestry == ancestry && seat.version == m_version) return false;
    const Seat before = std::exchange(seat, {BodyOf(node), ancestry, m_version});
    return before.body != seat.body;
  }

  /// Every body, oldest first. Update the colliders' seats before this.
  std::vector<Body*> Bodies() {
    for (auto& [rigid, seat] : m_rigids) Update(rigid->Owner(), seat);
    if (std::erase_if(m_bodies, [](const auto& body) { return body.expired(); }) > 0) {
      const auto isGone = [](const auto& entry) { return entry.second.expired(); };
      std::erase_if(m_bodyByKey, isGone);
      std::erase_if(m_worldByRoot, isGone);
    }
    std::vector<Body*> bodies;
    for (const auto& body : m_bodies) bodies.push_back(body.lock().get());
    return bodies;
  }

 private:
  static uint64_t KeyOf(ObjectId id) { return uint64_t{id.slot} << 32 | id.generation; }

  static Ref<Rigid> RigidOf(Node& node, const Node& root) {
    const Ref<Rigid> rigid = node.Get<Rigid>();
    if (rigid && rigid->IsRunning()) return rigid;
    return &node == &root ? nullptr : RigidOf(*node.Parent(), root);
  }

  std::shared_ptr<Body> BodyOf(Node& node) {
    Node& root = PhysicsWorld::RootOf(node);
    const Ref<Rigid> rigid = RigidOf(node, root);
    std::weak_ptr<Body>& known = m_bodyByKey[{KeyOf(rigid ? rigid.Id() : node.Id()), KeyOf(root.Id())}];
    if (!known.expired()) return known.lock();

    std::weak_ptr<World>& knownWorld = m_worldByRoot[KeyOf(root.Id())];
    const auto world = knownWorld.expired() ? std::make_shared<World>(root) : knownWorld.lock();
    const auto body = std::make_shared<Body>(rigid ? rigid->Owner() : node, rigid, world);
    knownWorld = world;
    known = body;
    m_bodies.push_back(body);
    return body;
  }

  std::vector<std::pair<Rigid*, Seat>> m_rigids;
  std::vector<std::weak_ptr<Body>> m_bodies;
  std::map<std::array<uint64_t, 2>, std::weak_ptr<Body>> m_bodyByKey;
  std::map<uint64_t, std::weak_ptr<World>> m_worldByRoot;
  int m_version = 0;
};

/// The worlds in which some body moves by itself.
template <class Body>
auto LivelyWorlds(const std::vector<Body*>& bodies) {
  std::vector<decltype(bodies[0]->world.get())> worlds;
  for (const Body* body : bodies) {
    if (body->MovesItself() && !std::ranges::count(worlds, body->world.get()))
      worlds.push_back(body->world.get());
  }
  return worlds;
}

/// Two shapes that meet. A `Shape` has a `collider`, a `seat` and a `serial`, which orders the contacts.
template <class Shape>
struct Contact {
  Contact(Shape& a, Shape& b) : first(a.serial < b.serial ? &a : &b), second(a.serial < b.serial ? &b : &a) {}

  bool Involves(const Shape* shape) const { return first == shape || second == shape; }
  bool operator==(const Contact&) const = default;
  bool operator<(const Contact& other) const {
    return std::pair(first->serial, second->serial) < std::pair(other.first->serial, other.second->serial);
  }

  Shape* first;
  Shape* second;
};

template <class Shape>
using Contacts = std::vector<Contact<Shape>>;

template <class Shape>
void SortContacts(Contacts<Shape>& contacts) {
  std::sort(contacts.begin(), contacts.end());
  contacts.erase(std::unique(contacts.begin(), contacts.end()), contacts.end());
}

/// Both lists are sorted.
template <class Shape>
Contacts<Shape> Without(const Contacts<Shape>& all, const Contacts<Shape>& left) {
  Contacts<Shape> rest;
  std::set_difference(all.begin(), all.end(), left.begin(), left.end(), std::back_inserter(rest));
  return rest;
}

/// Hook calls that wait until the simulation is done with its lists, so that they may change anything.
template <class Collider>
class Reports {
 public:
  using Hook = void (Component::*)(Collider&);

  template <class Shape>
  void Add(const Contacts<Shape>& contacts, Hook hook) {
    for (const auto& [first, second] : contacts) {
      m_reports.push_back(
          {hook, {first->collider, first->seat.body->node}, {second->collider, second->seat.body->node}});
    }
  }

  /// Both sides hear of a contact, unless an earlier report has taken one of its colliders away.
  void Deliver() const {
    for (const auto& [hook, first, second] : m_reports) {
      if (!first.IsRunning() || !second.IsRunning()) continue;
      first.Tell(hook, *second.collider);
      second.Tell(hook, *first.collider);
    }
  }

 private:
  struct Side {
    Ref<Collider> collider;
    Ref<Node> bodyNode;

    bool IsRunning() const { return collider && collider->IsRunning(); }
    void Tell(Hook hook, Collider& other) const {
      Tell(collider->Owner(), hook, other);
      if (bodyNode.Get() != &collider->Owner()) Tell(*bodyNode, hook, other);
    }
    static void Tell(const Node& node, Hook hook, Collider& other) {
      // A hook may add components, which moves the list.
      for (size_t i = 0; i < node.Components().size(); ++i) {
        Component& component = *node.Components()[i];
        if (component.IsRunning()) Guarded([&] { (component.*hook)(other); });
      }
    }
  };
  struct Report {
    Hook hook;
    Side first, second;
  };
  std::vector<Report> m_reports;
};

}  // namespace mindloft
