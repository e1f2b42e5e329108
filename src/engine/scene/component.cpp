/*
 * Keeps a component's hooks in step with its own flags and its node's activity. `SetEnabled`,
 * `Destroy` and the node all go through `RefreshRunning`, which compares the wanted state with the
 * last one and calls hooks for the difference. Timed calls are routines that the component owns.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene_tree.h"

namespace mindloft {
namespace {

Routine Repeat(float first, float interval, std::function<void()> call) {
  // Counting from the planned times keeps the rhythm the same at any frame rate.
  for (double next = Time::Now() + first;; next = std::max(next + interval, Time::Now())) {
    co_await Seconds(static_cast<float>(next - Time::Now()));
    Guarded(call);
  }
}

}  // namespace

const TypeInfo& Component::StaticType() {
  static const TypeInfo type = Reflect::Describe<Component>("Component");
  return type;
}

std::string Component::Describe() const { return m_node->Name() + " (" + TypeName(typeid(*this)) + ")"; }

void Component::SetEnabled(bool enabled) {
  m_enabled = enabled;
  // Without a node the flag is only stored; `Node::Attach` refreshes later.
  if (m_node) RefreshRunning();
}

void Component::Destroy() {
  if (std::exchange(m_destroyed, true)) return;
  RefreshRunning();
  SceneTree::Current().Doom(*this);
}

RoutineHandle Component::After(float seconds, std::function<void()> call) {
  return Run(Delayed(Seconds(seconds), std::move(call)));
}

RoutineHandle Component::Every(float first, float interval, std::function<void()> call) {
  return Run(Repeat(first, interval, std::move(call)));
}

void Component::RefreshRunning() {
  const auto isPresent = [&] { return m_node->IsActive() && !m_destroyed; };
  if (isPresent() && !std::exchange(m_created, true)) SceneTree::Call(*this, &Component::OnCreate);

  // Asked again, since the create hook may have deactivated the node or destroyed the component.
  const bool running = isPresent() && m_enabled;
  // Stored before the hook runs, so a hook that calls `SetEnabled` finds the current state.
  if (std::exchange(m_running, running) == running) return;
  if (running) SceneTree::Current().List(*this);
  SceneTree::Call(*this, running ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace mindloft
