#pragma once

#include "app/mono_singleton.h"

namespace mindloft {

/// What happened in one level, from this component's enabling to its disabling.
class CustomTjPlayGame : public MonoSingleton<CustomTjPlayGame> {
  COMPONENT(CustomTjPlayGame, Component)
  FIELDS(AdsBtnTips, AdsBtnAddCoin, AdsBtnSkip)

 public:
  /// Real seconds: since the launch when enabled, and from then until disabled.
  float startSecond = 0, intervalSecond = 0;
  int levelNo = 1;
  /// Each is 0 or 1.
  int hint = 0, skip = 0, doubleGold = 0;
  /// The coin button shows only while its advertisement is ready.
  Ref<Node> AdsBtnTips, AdsBtnAddCoin, AdsBtnSkip;

  /// Sends the record as the statistics event "self_inGame".
  void Report() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace mindloft
