#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mindloft {

/// Owns the nodes of a run and calls their components' hooks. Private to the engine.
class SceneTree {
 public:
  static SceneTree& Current() { return PerRun<SceneTree>(); }
  SceneTree();

  Node& Top() { return *m_top; }
  const std::string& Name() const { return m_name; }
  void RequestScene(std::string name) { m_requested = std::move(name); }
  static void MakePersistent(Node& root) { root.m_persistent = true; }

  /// Enters a component that has just been enabled into the updates.
  void List(Component& component);
  void Doom(Node& node) { m_doomedNodes.push_back(node); }
  void Doom(Component& component) { m_doomedComponents.push_back(component); }

  void LoadRequestedScene();
  bool HasUnstarted() const { return !m_unstarted.empty(); }
  /// Runs the start hooks that are owed.
  void StartPending();
  /// Calls a per-frame hook on every running component, in the order they were enabled.
  void Tick(void (Component::*hook)());
  void Broadcast(void (Component::*hook)(bool), bool value);
  void DestroyDoomed();
  /// Destroys every node.
  void Clear();

  /// Runs one hook; what it throws is reported with the component's name.
  template <class... Args>
  static void Call(Component& component, void (Component::*hook)(Args...), Args... args) {
    try {
      (component.*hook)(args...);
    } catch (const std::exception& error) {
      Log::Fault(component.Describe() + ": " + error.what());
    }
  }

 private:
  static void Retire(Component& component);
  static void DestroyNow(Node& node);

  std::unique_ptr<Node> m_top;
  std::string m_name;
  std::optional<std::string> m_requested;
  std::vector<Ref<Component>> m_listed, m_unstarted, m_doomedComponents;
  std::vector<Ref<Node>> m_doomedNodes;
};

}  // namespace mindloft
