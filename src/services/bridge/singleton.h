#pragma once

#include <memory>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace mindloft::Zq::Extend {

/// Base of the bridge's singletons that are not scene objects. `T` befriends it and hides its constructor.
template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  /// Made on first use. When `OnSingletonInit` throws, the next use tries again.
  static T& Instance() {
    Slot& slot = PerRun<Slot>();
    const std::lock_guard lock(slot.mLock);
    if (!slot.mInstance) {
      Log::Info("new Instance()");
      std::unique_ptr<T> created(new T());
      created->OnSingletonInit();
      slot.mInstance = std::move(created);
    }
    return *slot.mInstance;
  }

  virtual void OnSingletonInit() {}

 private:
  struct Slot {
    std::mutex mLock;
    std::unique_ptr<T> mInstance;
  };
};

}  // namespace mindloft::Zq::Extend
