#pragma once

#include "engine/input/pointer.h"

namespace mindloft {

class Label;

/// One line of typed UTF-8 text. A touch gives it the keyboard, and a touch elsewhere takes that away.
class InputField : public PointerHandler {
  COMPONENT(InputField, PointerHandler)
  FIELDS(label, placeholder, caret, limit, digitsOnly, readOnly, onChanged, onSubmit)
  HANDLERS(SetText, Clear, Focus, Unfocus)

 public:
  /// Shows the text; by default the first label on or below this node.
  Ref<Label> label;
  /// Optional. The first is active while there is no text; the second blinks at the text's end.
  Ref<Node> placeholder, caret;
  /// The most characters that can be typed; 0 for any number.
  int limit = 0;
  bool digitsOnly = false;
  /// Only `SetText` changes it.
  bool readOnly = false;
  Event<std::string> onChanged;
  /// At the enter key.
  Event<std::string> onSubmit;

  /// Without what an input method is still composing.
  const std::string& Text() const { return m_text; }
  void SetText(std::string text);
  void Clear() { SetText({}); }

  void Focus();
  void Unfocus();

  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override { Unfocus(); }
  void OnPointerDown(const Finger&) override { Focus(); }

 private:
  void OnText(const TextEvent& typed);
  void OnKey(Key key);
  void ShowText();

  std::string m_text, m_composition;
  bool m_focused = false;
  double m_blinkStart = 0;
};

}  // namespace mindloft
