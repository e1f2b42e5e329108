#pragma once

#include "app/mono_singleton.h"

namespace mindloft {

/// Receives the game's analytics and attribution events. It forwards none: nothing leaves the device here.
class AnalyticsManager : public MonoSingleton<AnalyticsManager> {
  COMPONENT(AnalyticsManager, Component)

 public:
  using Text = std::string_view;

  void Initialize() {}
  void InitializeFirebaseAnalytics() {}
  void FirebaseTrackEvent(Text /*text*/) {}
  void FirebaseTrackEvent(Text /*token*/, Text /*key*/, int /*value*/) {}
  void FirebaseTrackEvent(Text /*token*/, Text /*key*/, Text /*value*/) {}
  void InitializeAdjust() {}
  void SendTokenForUninstallTrack() {}
  void AdjustTrackEvent(Text /*token*/) {}
  void AdjustTrackEventWithCallback(Text /*token*/, Text /*callbackKey*/, Text /*callbackValue*/) {}
  void AdjustRevenueEvent(Text /*token*/, double /*ecpm*/) {}
  void AdjustIAPEvents(Text /*productIdentifierKey*/, double /*price*/, Text /*transaction*/,
                       Text /*isoCurrencyCode*/) {}
  void AdjustLevelEvent(int /*levelNo*/) {}
  void OnDeeplink(Text /*deeplink*/) {}
  void DeferredDeeplinkCallback(Text deeplinkURL);
};

}  // namespace mindloft
