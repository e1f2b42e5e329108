#pragma once

#include "engine/scene/component.h"

namespace mindloft {

/// The base of a panel: keeps its translated texts laid out for the current language. An override of one of
/// the hooks must call this class's.
class BaseControls : public Component {
  COMPONENT(BaseControls, Component)

 public:
  bool IsThaiFontEnabled = false;

  void CheckLanguage();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace mindloft
