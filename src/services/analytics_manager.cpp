/*
 * Registers the component and writes a received deep link to the log.
 */
#include "services/analytics_manager.h"

namespace mindloft {

REGISTER(AnalyticsManager)

void AnalyticsManager::DeferredDeeplinkCallback(Text deeplinkURL) {
  Log::Info(fmt::format("Deeplink URL: {}", deeplinkURL));
}

}  // namespace mindloft
