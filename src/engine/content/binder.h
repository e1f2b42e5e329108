#pragma once

#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/data.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace mindloft {

class Component;
class Node;

/// Resolves the names in one node's template data. Every node and component of the template exists by then,
/// but no hook has run, and other components' fields may not have been read yet.
class Binder {
 public:
  /// `limit` is the outermost node that names may reach.
  Binder(Node& node, Node& limit, bool checking) : m_node(node), m_limit(limit), m_checking(checking) {}

  /// The node whose data is being read.
  Node& Self() const { return m_node; }
  /// True in the content build, where a reader also makes sure that each file or key it names exists.
  bool IsChecking() const { return m_checking; }

  /// The nearest node of that name, or at a path such as "Door/Knob". "." is this node, ".." its parent.
  Node& FindNode(const Data& name) const;
  /// The first matching component of the named node; "^" names the nearest such node from here upwards.
  Component& FindComponent(const Data& name, bool (*matches)(Component&), const std::type_info& type) const;
  /// Binds "Handler", "Node.Handler" or "Node.Handler(1, Other)". A handler that takes parameters and is
  /// given no arguments receives those of the event, whose types are `eventTypes`.
  EventBase::Call BindCall(const Data& call, std::span<const std::type_index> eventTypes = {}) const;

 private:
  Node& m_node;
  Node& m_limit;
  bool m_checking;
};

// A type can be a template field when it has a `Read` overload in this namespace.
void Read(const Data& data, bool& value, Binder&);
void Read(const Data& data, int& value, Binder&);
void Read(const Data& data, float& value, Binder&);
void Read(const Data& data, char& value, Binder&);
void Read(const Data& data, std::string& value, Binder&);
/// [x, y], or one number for both.
void Read(const Data& data, Vec2& value, Binder&);
/// [x, y, z]; [x, y], which keeps z; or one number for all three.
void Read(const Data& data, Vec3& value, Binder&);
/// [x, y, z, w], or one number for all four.
void Read(const Data& data, Vec4& value, Binder&);
/// "#RRGGBB" or a name from the content's palette, optionally followed by an alpha: "ink 0.5".
void Read(const Data& data, Color& value, Binder&);
/// Keeps the data as it was written.
void Read(const Data& data, Data& value, Binder&);
void Read(const Data& data, Ref<Node>& value, Binder& binder);
void ReadEvent(const Data& data, EventBase& event, std::span<const std::type_index> types, Binder& binder);

template <class T>
void Read(const Data& data, Ref<T>& value, Binder& binder) {
  const auto matches = [](Component& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
  value = data.IsNull() ? nullptr : dynamic_cast<T*>(&binder.FindComponent(data, matches, typeid(T)));
}

template <class T>
void Read(const Data& data, std::vector<T>& values, Binder& binder) {
  values.clear();
  for (const Data& item : data.OneOrMany()) {
    T value{};
    Read(item, value, binder);
    values.push_back(std::move(value));
  }
}

/// A call, a list of calls, or a list of transition steps.
template <class... Args>
void Read(const Data& data, Event<Args...>& event, Binder& binder) {
  const std::vector<std::type_index> types{typeid(Args)...};
  ReadEvent(data, event, types, binder);
}

template <class T>
concept Readable = requires(Data data, T value, Binder binder) {
  Read(data, value, binder);
};

template <class T>
T ReadAs(const Data& data, Binder& binder) {
  T value{};
  Read(data, value, binder);
  return value;
}

}  // namespace mindloft
