#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace mindloft {

class Component;
struct NodePlan;
struct TypeInfo;

/// Whether a search looks into inactive nodes.
enum class Search { ActiveOnly, All };

/// A scene object: a name, a transform with a rectangle, components and children. Its parent owns it.
///
/// The rectangle hangs between two anchors, given as fractions of the parent's rectangle. `SizeDelta` is how
/// much larger it is than the anchors' span, and `AnchoredPosition` is the pivot's offset from the anchors.
/// With the default central anchors and pivot these are simply its size and its local position.
class Node final : public Object {
 public:
  /// An empty node under `parent`, or at the root of the scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});
  ~Node() override;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  /// The names from the root down, joined by '/'.
  std::string Path() const;
  const std::string& Tag() const { return m_tag; }
  void SetTag(std::string_view tag) { m_tag = tag; }
  bool HasTag(std::string_view tag) const { return m_tag == tag; }
  /// From 0 to 31.
  int Layer() const { return m_layer; }
  void SetLayer(int layer) { m_layer = layer; }
  /// Multiplies the alpha of everything drawn on and below this node.
  float Opacity() const { return m_opacity; }
  void SetOpacity(float opacity) { m_opacity = opacity; }

  bool IsActiveSelf() const { return m_activeSelf; }
  /// Active itself, under active parents.
  bool IsActive() const { return m_active; }
  void SetActive(bool active);
  /// Destroys the node and all below it at the end of the frame.
  void Destroy();

  /// Empty for a root node.
  Ref<Node> Parent() const;
  /// An empty parent makes it a root node. It becomes the last child, which is drawn on top.
  void SetParent(Ref<Node> parent, bool keepWorldPose = true);
  /// A snapshot, safe to walk while the tree changes.
  std::vector<Ref<Node>> Children() const;
  /// The live list, for passes that do not change the tree.
  const std::vector<std::unique_ptr<Node>>& ChildList() const { return m_children; }
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  /// Throws for a bad index.
  Ref<Node> Child(int index) const;
  int SiblingIndex() const;
  /// Clamps the index.
  void SetSiblingIndex(int index);
  /// The first descendant of that name, active or not, depth first.
  Ref<Node> Find(std::string_view name) const;
  /// True for `ancestor` itself too.
  bool IsInside(const Node& ancestor) const;
  /// Calls `visit(Node&)` for this node and those below it, depth first. It must not remove or move nodes.
  template <class Visit>
  void Walk(Visit&& visit, Search search = Search::ActiveOnly) {
    visit(*this);
    for (size_t i = 0; i < m_children.size(); ++i) {
      if (search == Search::All || m_children[i]->m_activeSelf) m_children[i]->Walk(visit, search);
    }
  }

  /// Adds a component; on an active node its create and enable hooks run at once.
  template <class T>
  Ref<T> Add() {
    T* component = new T();
    Attach(component);
    return component;
  }
  /// The first component that is a `T`, or empty.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : m_components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  /// Destroys the first `T` at the end of the frame, if there is one.
  template <class T>
  void Remove() {
    if (const Ref<T> found = Get<T>()) found->Destroy();
  }
  /// The nearest `T` on this node or above it.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !m_parent ? own : m_parent->GetInParents<T>();
  }
  /// The first `T` on this node or below it.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::ActiveOnly) {
    Ref<T> found;
    Walk([&](Node& node) { found = found ? found : node.Get<T>(); }, search);
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    Walk(
        [&](Node& node) {
          for (const auto& component : node.m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
          }
        },
        search);
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

  // The setters that take a `Vec2` keep z.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, m_position.z)); }
  /// In the world; on an overlay canvas that is a screen position in pixels.
  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }

  Quat LocalRotation() const { return m_rotation; }
  void SetLocalRotation(Quat rotation);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  /// The local turn about z: degrees counter-clockwise, in [0, 360).
  float Angle() const { return ToEuler(m_rotation).z; }
  void SetAngle(float degrees) { SetLocalRotation(FromEuler({0, 0, degrees})); }

  Vec3 LocalScale() const { return m_scale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  /// The product of the scales from the root down.
  Vec3 WorldScale() const;

  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
  /// Zero when the node is scaled to nothing.
  Vec3 ToLocal(Vec3 world) const;

  Vec2 AnchoredPosition() const { return m_position; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 AnchorMin() const { return m_anchorMin; }
  Vec2 AnchorMax() const { return m_anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return m_pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 SizeDelta() const { return m_sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  /// The rectangle's size in local units, whatever the anchors.
  Vec2 Size() const;
  void SetSize(Vec2 size) { SetSizeDelta(m_sizeDelta + size - Size()); }
  /// The rectangle in local space, where the pivot is the origin.
  Rect LocalRect() const;
  /// The upright box around the rectangle in the world.
  Rect WorldBounds() const;

  /// The handlers that every node offers to templates.
  static const TypeInfo& StaticType();

 private:
  friend class Component;
  friend class SceneTree;
  friend class Instantiation;

  explicit Node(std::string name);
  void Attach(Component* component);
  void Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  static void RefreshActive(const std::vector<Ref<Node>>& branches);
  Vec2 AnchorPoint() const;
  void Moved();

  std::string m_name, m_tag;
  int m_layer = 0;
  float m_opacity = 1;
  bool m_activeSelf = true, m_active = false, m_persistent = false, m_dying = false;
  Node* m_parent = nullptr;
  std::vector<std::unique_ptr<Node>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  std::shared_ptr<const NodePlan> m_plan;

  Vec3 m_position{0}, m_scale{1};
  Quat m_rotation{1, 0, 0, 0};
  Vec2 m_anchorMin{0.5f}, m_anchorMax{0.5f}, m_pivot{0.5f}, m_sizeDelta{0};
  mutable Mat4 m_world{1};
  mutable bool m_worldIsStale = true;
};

}  // namespace mindloft
