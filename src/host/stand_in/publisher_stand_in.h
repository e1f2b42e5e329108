#pragma once

#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace mindloft {

/// Stands in for the phone's platform classes and the publisher's host activity. It sends nothing over the
/// network, and reads what it should answer from `Host::Setting` at each call.
class PublisherStandIn {
 public:
  /// Answers `Host::CallPlatform`; later answers go to `engine` as messages.
  PlatformValue Call(Engine& engine, std::string_view className, std::string_view method,
                     const std::vector<PlatformValue>& arguments);
};

}  // namespace mindloft
