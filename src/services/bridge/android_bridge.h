#pragma once

#include "engine/host.h"
#include "services/bridge/singleton.h"

namespace mindloft::Zq {

/// Calls the host activity's methods by name.
class AndroidBridge : public Extend::Singleton<AndroidBridge> {
 public:
  /// Throws when there is no host activity.
  void OnSingletonInit() override;

  /// Throws when the platform rejects the call, or answers with something that is no `R`.
  template <class R = void>
  R CallFun(std::string_view funName, const std::vector<PlatformValue>& args = {}) {
    [[maybe_unused]] const PlatformValue result = curActivity->CallPlatform({}, funName, args);
    if constexpr (!std::is_void_v<R>) return std::get<R>(result);
  }

 private:
  friend Singleton;
  AndroidBridge() = default;

  /// The host, which outlives the run, passes calls on to its activity.
  Host* curActivity = nullptr;
};

}  // namespace mindloft::Zq
