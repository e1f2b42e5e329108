#pragma once

#include "engine/content/reflect.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace mindloft {

class Collider2D;
class Collider3D;
class FieldCheck;

/// A piece of behaviour on a node. Its constructor only sets defaults; a template's fields are read after
/// it, and the work begins in the hooks. No hook runs before the node first becomes active, and an
/// exception that leaves a hook is reported as a fault.
class Component : public Object {
 public:
  using Self = Component;
  static const TypeInfo& StaticType();
  virtual const TypeInfo& Type() const { return StaticType(); }

  Node& Owner() const { return *m_node; }
  /// The first `T` on the same node, or empty.
  template <class T>
  Ref<T> Get() const {
    return m_node->Get<T>();
  }
  /// "NodeName (ClassName)".
  std::string Describe() const;

  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  /// Between the enable hook and the disable hook.
  bool IsRunning() const { return m_running; }
  /// Disables the component now and destroys it at the end of the frame. Its node stays.
  void Destroy();

  /// Runs a routine that ends with this component.
  RoutineHandle Run(Routine routine) { return RunRoutine(this, std::move(routine)); }
  /// Calls once after `seconds` of game time, unless this component is gone.
  RoutineHandle After(float seconds, std::function<void()> call);
  /// Calls after `first` seconds of game time, and then every `interval`.
  RoutineHandle Every(float first, float interval, std::function<void()> call);

  /// Once, when the node first becomes active, even if the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  /// After every update and routine of the frame.
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  /// Only for a component whose create hook has run.
  virtual void OnDestroy() {}
  /// Only in the content build, once the template's fields have been read and no hook has run: refuses, through
  /// `check`, values with which the component could not work, such as lists whose lengths must agree.
  virtual void CheckFields(const FieldCheck& /*check*/) const {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

  // Physics calls these after its step, on the running components of both nodes.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
  virtual void OnCollisionExit2D(Collider2D& /*other*/) {}
  virtual void OnTriggerEnter3D(Collider3D& /*other*/) {}
  virtual void OnCollisionEnter3D(Collider3D& /*other*/) {}

 private:
  friend struct Reflect;
  friend class Node;
  friend class SceneTree;
  friend class Instantiation;
  FIELDS(m_enabled)
  HANDLERS(SetEnabled)

  /// Runs the hooks that bring the component in line with its own flag and its node's.
  void RefreshRunning();

  Node* m_node = nullptr;
  bool m_enabled = true, m_created = false, m_running = false, m_started = false;
  bool m_listed = false, m_destroyed = false;
};

}  // namespace mindloft
