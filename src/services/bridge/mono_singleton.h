#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "services/bridge/platform.h"

namespace mindloft::Zq::Extend {

/// What every manager does once its platform is bound.
class SingletonInterface {
 public:
  virtual ~SingletonInterface() = default;
  virtual void init() {}
};

/// The half of `MonoSingleton` that is the same for every manager.
class ManagerBase : public Component, public SingletonInterface {
 public:
  /// The manager's type name without "Manager"; empty until bound.
  const std::string& Tag() const { return mTag; }

 protected:
  /// The scene object, named after the manager's type, to which the platform addresses its answers.
  static Node& HomeFor(std::string_view typeName);
  /// Binds the platform class that goes with this manager's type.
  void Bind();
  /// Throws for a manager that was placed in a scene instead of being made by `Instance`.
  PlatformBase& BoundPlatform() const;

 private:
  std::string mTag;
  std::unique_ptr<PlatformBase> mInterface;
};

/// Base of the facades over the publisher's platform layer.
template <class TManager, class TPlatform>
class MonoSingleton : public ManagerBase {
 public:
  /// The manager, made and bound on first use. Empty once it has been destroyed at the end of the game.
  static Ref<TManager> Instance() {
    Slot& slot = PerRun<Slot>();
    if (slot.applicationIsQuitting) return {};
    if (slot.mInstance) return slot.mInstance;

    const std::vector<Ref<TManager>> placed = Scene::FindAllOfType<TManager>();
    if (placed.size() > 1) Log::Error("More than 1!");
    if (!placed.empty()) return slot.mInstance = placed.front();

    slot.mInstance = HomeFor(TManager::StaticType().name).template Add<TManager>();
    slot.mInstance->Bind();
    return slot.mInstance;
  }

  TPlatform& Platform() const { return static_cast<TPlatform&>(BoundPlatform()); }

  void OnDestroy() override {
    Log::Info(Describe() + " OnDestroy");
    PerRun<Slot>() = {.applicationIsQuitting = true};
  }

 private:
  struct Slot {
    Ref<TManager> mInstance;
    bool applicationIsQuitting = false;
  };
};

}  // namespace mindloft::Zq::Extend
