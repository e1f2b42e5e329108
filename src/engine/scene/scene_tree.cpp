/*
 * Keeps the nodes under one unnamed root and calls component hooks out of queues. `List` lines a
 * component up for its start hook and the ticks, `Tick` starts what is waiting before it calls its
 * own hook, and doomed nodes and components stay in place until `DestroyDoomed` removes them.
 */
#include "engine/scene/scene_tree.h"

#include "engine/content/instantiation.h"

namespace mindloft {

SceneTree::SceneTree() : m_top(new Node("")) { m_top->m_active = true; }

void SceneTree::List(Component& component) {
  // A component enabled twice before its start is queued twice; `StartPending` passes over the
  // second entry because `m_started` is set by then.
  if (!component.m_started) m_unstarted.push_back(component);
  if (!std::exchange(component.m_listed, true)) m_listed.push_back(component);
}

void SceneTree::LoadRequestedScene() {
  if (!m_requested) return;
  std::string name = *std::exchange(m_requested, std::nullopt);
  const Template scene = Template::Load(name);
  for (const auto& root : m_top->m_children) {
    if (!root->m_persistent) Doom(*root);
  }
  DestroyDoomed();
  m_name = std::move(name);
  Instantiation::AsScene(scene);
}

void SceneTree::StartPending() {
  // Goes by index because a start hook can enable components, which append here and are started in
  // the same pass.
  for (size_t i = 0; i < m_unstarted.size(); ++i) {
    Component* component = m_unstarted[i].Get();
    if (component && component->m_running && !std::exchange(component->m_started, true)) {
      Call(*component, &Component::OnStart);
    }
  }
  m_unstarted.clear();
}

void SceneTree::Tick(void (Component::*hook)()) {
  StartPending();
  std::erase_if(m_listed, [](const Ref<Component>& entry) {
    Component* component = entry.Get();
    // Leaving the list also clears `m_listed`; otherwise `List` would not enter the component when
    // it is enabled again.
    return !component || !(component->m_listed = component->m_running);
  });
  for (size_t i = 0, count = m_listed.size(); i < count; ++i) {
    Component& component = *m_listed[i];
    if (component.m_running && component.m_started) Call(component, hook);
  }
}

void SceneTree::Broadcast(void (Component::*hook)(bool), bool value) {
  for (const Ref<Component>& component : std::vector(m_listed)) {
    if (component && component->m_running) Call(*component, hook, value);
  }
}

void SceneTree::Retire(Component& component) {
  component.m_destroyed = true;
  component.RefreshRunning();
  if (std::exchange(component.m_created, false)) Call(component, &Component::OnDestroy);
}

void SceneTree::DestroyNow(Node& node) {
  // Every hook runs while the whole branch still exists, so that its parts can take leave of each other.
  node.m_dying = true;
  Node::RefreshActive({node});
  for (const Ref<Component>& component : node.GetAllInChildren<Component>(Search::All)) {
    // An earlier hook may have moved this component's node out of the branch, which spares it.
    if (component->m_node->IsInside(node)) Retire(*component);
  }
  node.Detach();
}

void SceneTree::DestroyDoomed() {
  // Destroy hooks can doom more, so each queue is swapped out before it is walked and the loop
  // repeats until both stay empty.
  while (!m_doomedNodes.empty() || !m_doomedComponents.empty()) {
    for (const Ref<Component>& doomed : std::exchange(m_doomedComponents, {})) {
      Component* component = doomed.Get();
      if (!component) continue;
      Retire(*component);
      auto& siblings = component->m_node->m_components;
      const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
      // Ownership moves out before the erase, so the destructor runs once the sibling list is
      // whole again.
      const std::unique_ptr<Component> last = std::move(*place);
      siblings.erase(place);
    }
    for (const Ref<Node>& node : std::exchange(m_doomedNodes, {})) {
      if (node) DestroyNow(*node);
    }
  }
}

void SceneTree::Clear() {
  // The managers that outlive scenes go last. A destroy hook that asks for one may make it anew.
  for (const bool managersToo : {false, true, true}) {
    for (const auto& root : m_top->m_children) {
      if (managersToo || !root->m_persistent) Doom(*root);
    }
    DestroyDoomed();
  }
}

}  // namespace mindloft
