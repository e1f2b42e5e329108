#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mindloft {

class Label;
class Window;

/// The toast: a short message over everything else.
class TipsPanel : public Component {
  COMPONENT(TipsPanel, Component)
  FIELDS(tips)
  HANDLERS(DisPlay, Hide)

 public:
  Ref<Label> tips;

  /// The toast created last. Throws when the scene has none.
  static TipsPanel& Instance();
  /// Whether the scene has one.
  static bool IsCreated();

  /// Shows `text`, which is already translated; an empty one shows the previous message again.
  void DisPlay(const std::string& text);
  void Hide();
  bool IsShowing() const { return isShow; }

  void OnCreate() override;

 private:
  bool isShow = false;
  Ref<Window> windowToggle;
};

}  // namespace mindloft
