#pragma once

#include "engine/scene/component.h"

namespace mindloft {

class Button;
class InputField;

/// The testers' panel. It and the log are on only in development, or under the debug project identifier.
class GMPanel : public Component {
  COMPONENT(GMPanel, Component)
  FIELDS(panel, input, btn_level, btn_clear, input_Coin, btn_Coin)

 public:
  /// Jumps to the typed level, with all before it passed.
  void SettingLevelClick();
  void AddCoinClick();
  /// Deletes all that is stored. The running game keeps what it has in memory.
  void ClearEventClick();

  void OnCreate() override;

 private:
  Ref<Node> panel;
  Ref<InputField> input, input_Coin;
  Ref<Button> btn_level, btn_clear, btn_Coin;
};

}  // namespace mindloft
