#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace mindloft {

/// The base of a component that exists once and is reached from anywhere:
/// `class Shop : public MonoSingleton<Shop> { COMPONENT(Shop, MonoSingleton<Shop>) ...`.
template <class T>
class MonoSingleton : public Component {
 public:
  /// The `T` on an active node of the scene; when there is none, a new one on a persistent node of its name.
  static T& Instance() {
    Ref<T>& instance = Registered();
    if (!instance) instance = Scene::FindOfType<T>();
    if (!instance) {
      const Ref<Node> node = Node::Create(std::string(T::StaticType().name));
      Scene::MakePersistent(*node);
      instance = node->Add<T>();
    }
    return *instance;
  }

  /// True once `Instance` has found or made one, until that is destroyed. Asking creates nothing.
  static bool IsCreated() { return static_cast<bool>(Registered()); }

  /// The end of any `T` ends the registered one too. An override must call this.
  void OnDestroy() override {
    const Ref<T> instance = std::exchange(Registered(), nullptr);
    if (instance && instance.Get() != this) instance->Destroy();
  }

 private:
  struct Registration {
    Ref<T> s_Instance;
  };
  static Ref<T>& Registered() { return PerRun<Registration>().s_Instance; }
};

}  // namespace mindloft
