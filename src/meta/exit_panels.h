#pragma once

#include "engine/animation/animation.h"
#include "engine/scene/component.h"

namespace mindloft {

/// Answers the back key with the platform's exit dialog, or else with the game's own.
class ExitsPanel : public Component {
  COMPONENT(ExitsPanel, Component)
  FIELDS(panel, bg)
  HANDLERS(OnStayClick, OnExitClick)

 public:
  /// Empty when the scene has none.
  static Ref<ExitsPanel> Instance();

  bool isShow = false;

  void OnStayClick();
  void OnExitClick();

  void OnUpdate() override;

 private:
  /// Takes the place of the pop that is under way.
  Animation Pop(float scale, float seconds, Ease ease);

  Ref<Node> panel, bg;
  Animation m_pop;
};

/// The plain quit dialog, which the publisher bridge shows.
class ExitPanel : public Component {
  COMPONENT(ExitPanel, Component)
  HANDLERS(SureClick, CancleClick)

 public:
  void SureClick();
  void CancleClick() { Owner().SetActive(false); }
};

}  // namespace mindloft
