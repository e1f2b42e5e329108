#pragma once

#include <functional>

namespace mindloft {

/// Calls `cleanUp` when the engine shuts down: after the scene is gone, the latest registration first.
void AtShutdown(std::function<void()> cleanUp);
/// Runs and forgets what `AtShutdown` gathered.
void RunShutdown();

/// The one `T` of this run of the game, made on first use. It stands in for a mutable static, so that a
/// process can launch the game again from nothing.
template <class T>
T& PerRun() {
  static T* value = nullptr;
  if (!value) {
    value = new T();
    AtShutdown([] {
      delete value;
      value = nullptr;
    });
  }
  return *value;
}

}  // namespace mindloft
