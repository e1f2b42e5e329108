/*
 * Keeps the scene's tree: who owns whom, which nodes are active, and where each one lies. A parent
 * holds its children in `m_children`, and `Adopt` and `Detach` pass that ownership on; root nodes
 * hang under the scene's top node. Activity is cached in `m_active` and brought up to date by
 * `RefreshActive`, which then lets the affected components run their hooks. Transform setters only
 * mark the branch stale through `Moved`, and `WorldMatrix` computes again when asked.
 */
#include "engine/scene/node.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene_tree.h"

namespace mindloft {

const TypeInfo& Node::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo described;
    described.name = "Node";
    described.AddHandler(Reflect::Handler<Node, &Node::SetActive>("SetActive", &Node::SetActive));
    described.AddHandler(Reflect::Handler<Node, &Node::Destroy>("Destroy", &Node::Destroy));
    return described;
  }();
  return type;
}

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node() {
  Expire();
  // Each is out of its list before its destructor runs, which may look at the rest.
  while (!m_children.empty()) m_children.back()->Detach();
  // The children are gone by now. Components go from the last added to the first.
  while (!m_components.empty()) {
    const std::unique_ptr<Component> last = std::move(m_components.back());
    m_components.pop_back();
  }
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  Node& holder = parent ? *parent : SceneTree::Current().Top();
  holder.Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
  Node& node = *holder.m_children.back();
  node.m_layer = holder.m_layer;
  // Copying the flag is enough here: the new node has no components or children that would need
  // `RefreshActive`.
  node.m_active = holder.m_active;
  return node;
}

std::string Node::Path() const { return Parent() ? m_parent->Path() + "/" + m_name : m_name; }

void Node::SetActive(bool active) {
  if (std::exchange(m_activeSelf, active) != active) RefreshActive({this});
}

void Node::RefreshActive(const std::vector<Ref<Node>>& branches) {
  // All flags are set before the first hook, so that hooks see every branch in its new state.
  std::vector<Ref<Component>> affected;
  const auto refresh = [&](auto& self, Node& node) -> void {
    // A node without a parent comes out inactive.
    const bool active = node.m_activeSelf && !node.m_dying && node.m_parent && node.m_parent->m_active;
    // Nodes below depend on this one only through `m_active`, so an unchanged flag ends the
    // descent. If A is switched on above a B that is itself off, B stays inactive and its children
    // are not visited.
    if (std::exchange(node.m_active, active) == active) return;
    for (const auto& component : node.m_components) affected.push_back(component.get());
    for (const auto& child : node.m_children) self(self, *child);
  };
  for (const Ref<Node>& branch : branches) refresh(refresh, *branch);
  for (const Ref<Component>& component : affected) component->RefreshRunning();
}

void Node::Destroy() { SceneTree::Current().Doom(*this); }

void Node::Attach(Component* component) {
  m_components.emplace_back(component);
  // Set before the refresh, because the create and enable hooks may use `Owner()`. On an active
  // node they run here, before the caller of `Add` can set anything on the component.
  component->m_node = this;
  component->RefreshRunning();
}

Ref<Node> Node::Parent() const { return m_parent == &SceneTree::Current().Top() ? nullptr : m_parent; }

// Leaves `m_active` as it was; the caller has to bring it in line with the new parent.
void Node::Adopt(std::unique_ptr<Node> child) {
  child->m_parent = this;
  child->Moved();
  m_children.push_back(std::move(child));
}

// Needs a parent. The caller receives the ownership, and dropping the result destroys the node, as
// the destructor does with its children.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = m_parent->m_children;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  m_parent = nullptr;
  return self;
}

void Node::SetParent(Ref<Node> parent, bool keepWorldPose) {
  Node& holder = parent ? *parent : SceneTree::Current().Top();
  if (holder.IsInside(*this)) throw std::invalid_argument("cannot put '" + m_name + "' inside itself");
  // Read before the move, as all of these depend on the old parent.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  const Vec2 size = Size();
  holder.Adopt(Detach());
  if (keepWorldPose) {
    SetSize(size);
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 holderScale = holder.WorldScale();
    // A world scale of 2 under a holder scaled by 4 becomes a local scale of 0.5. If the holder is
    // flat on some axis, the local scale stays, which avoids dividing by zero.
    if (holderScale.x * holderScale.y * holderScale.z != 0) SetLocalScale(scale / holderScale);
  }
  // Comes last, so that hooks find the node at its final place.
  RefreshActive({this});
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(m_children.size());
  for (const auto& child : m_children) children.push_back(child.get());
  return children;
}

Ref<Node> Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range("'" + m_name + "' has no child " + std::to_string(index));
  }
  return m_children[index].get();
}

int Node::SiblingIndex() const {
  const auto& siblings = m_parent->m_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  // Remembered because `Detach` clears `m_parent`. The index is clamped after the removal: among
  // four siblings, 9 becomes 3.
  Node& parent = *m_parent;
  std::unique_ptr<Node> self = Detach();
  m_parent = &parent;
  parent.m_children.insert(parent.m_children.begin() + std::clamp(index, 0, parent.ChildCount()),
                           std::move(self));
}

Ref<Node> Node::Find(std::string_view name) const {
  for (const auto& child : m_children) {
    if (child->m_name == name) return child.get();
    // The whole branch of one child is searched before the next child, so a deep match can win
    // over a later direct child.
    if (const Ref<Node> found = child->Find(name)) return found;
  }
  return {};
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

void Node::Moved() {
  // Everything below a stale node is stale already.
  if (std::exchange(m_worldIsStale, true)) return;
  for (const auto& child : m_children) child->Moved();
}

Vec2 Node::AnchorPoint() const {
  if (!m_parent) return Vec2(0);
  // With a parent of 200 by 100, central pivots and both anchors at (1, 1), this gives (100, 50),
  // the parent's corner in its local space.
  return (glm::mix(m_anchorMin, m_anchorMax, m_pivot) - m_parent->m_pivot) * m_parent->Size();
}

Vec3 Node::LocalPosition() const { return m_position + Vec3(AnchorPoint(), 0); }

void Node::SetLocalPosition(Vec3 position) {
  // Only the offset from the anchors is stored, so the node follows them when the parent's size
  // changes.
  m_position = position - Vec3(AnchorPoint(), 0);
  Moved();
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position); }

void Node::SetLocalRotation(Quat rotation) {
  m_rotation = rotation;
  Moved();
}

Quat Node::Rotation() const { return m_parent ? m_parent->Rotation() * m_rotation : m_rotation; }

void Node::SetRotation(Quat rotation) {
  // The conjugate equals the inverse only for unit quaternions, so rotations have to be
  // normalized.
  SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

void Node::SetLocalScale(Vec3 scale) {
  m_scale = scale;
  Moved();
}

Vec3 Node::WorldScale() const { return m_parent ? m_parent->WorldScale() * m_scale : m_scale; }

const Mat4& Node::WorldMatrix() const {
  // Reading the parent's matrix below refreshes it too, so a fresh node has fresh ancestors.
  // `Moved` relies on this when it stops at a stale node.
  if (std::exchange(m_worldIsStale, false)) {
    Mat4 local = glm::mat4_cast(m_rotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= m_scale[axis];
    local[3] = Vec4(LocalPosition(), 1);
    m_world = m_parent ? m_parent->WorldMatrix() * local : local;
  }
  return m_world;
}

Vec3 Node::ToLocal(Vec3 world) const {
  // The determinant is the volume scale, so one flat axis is enough to give zero.
  if (std::abs(glm::determinant(glm::mat3(WorldMatrix()))) < 1e-18f) return Vec3(0);
  return glm::affineInverse(WorldMatrix()) * Vec4(world, 1);
}

void Node::SetAnchoredPosition(Vec2 position) {
  m_position = Vec3(position, m_position.z);
  Moved();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  m_anchorMin = min;
  m_anchorMax = max;
  Moved();
}

void Node::SetPivot(Vec2 pivot) {
  m_pivot = pivot;
  Moved();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
  // Moves the children as well, since their anchor points depend on this size.
  if (std::exchange(m_sizeDelta, sizeDelta) != sizeDelta) Moved();
}

Vec2 Node::Size() const {
  if (!m_parent || m_anchorMin == m_anchorMax) return m_sizeDelta;
  // A size delta of -20 with anchors from 0 to 1 under a parent 300 wide gives 280.
  return m_sizeDelta + (m_anchorMax - m_anchorMin) * m_parent->Size();
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-m_pivot * size, (1.f - m_pivot) * size};
}

Rect Node::WorldBounds() const {
  const Rect local = LocalRect();
  const Mat4& world = WorldMatrix();
  const Vec2 center = ToWorld(Vec3(local.Center(), 0)), half = local.Size() * 0.5f;
  // Absolute values give the farthest reach of any corner: a 2 by 2 square turned by 45 degrees
  // reaches about 1.41 each way.
  const Vec2 reach = glm::abs(Vec2(world[0]) * half.x) + glm::abs(Vec2(world[1]) * half.y);
  return {center - reach, center + reach};
}

}  // namespace mindloft
