/*
 * Edits a line of text and shows it through a label. Focus turns on the host's text input and
 * listens for text, keys and touches; Unfocus undoes that. Finished text goes from OnText or OnKey
 * through SetText, which updates the label before it tells the listeners, while text still being
 * composed is only shown.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace mindloft {
namespace {

/// Seconds from one blink of the caret to the next.
constexpr double BlinkPeriod = 1;

// The field focused last. It is not cleared by Unfocus, which does nothing when called again.
Ref<InputField>& FocusedField() { return PerRun<Ref<InputField>>(); }

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

Rect ScreenBounds(const Node& node) {
  const Ref<Canvas> canvas = Canvas::Of(node);
  const Rect rect = node.LocalRect();
  return {canvas->WorldToScreen(node.ToWorld(Vec3(rect.min, 0))),
          canvas->WorldToScreen(node.ToWorld(Vec3(rect.max, 0)))};
}

}  // namespace

REGISTER(InputField)

void InputField::OnCreate() {
  if (!label) label = Owner().GetInChildren<Label>(Search::All);
  label->richText = false;
  label->wrap = false;
  if (caret) caret->SetActive(false);
  ShowText();
}

void InputField::SetText(std::string text) {
  m_composition.clear();
  const bool changed = std::exchange(m_text, text) != text;
  ShowText();
  if (changed) onChanged(text);
}

void InputField::Focus() {
  if (m_focused || readOnly || !IsRunning()) return;
  // This has to come before text input is turned on, because the other field's Unfocus turns it
  // off.
  if (FocusedField()) FocusedField()->Unfocus();
  Host::Current().SetTextInput(true, ScreenBounds(Owner()));
  FocusedField() = this;
  m_focused = true;
  Input::TextTyped().Add(this, &InputField::OnText);
  Input::KeyPressed().Add(this, &InputField::OnKey);
  Input::FingerDown().Add(this, [this](const Finger& finger) {
    if (finger.startNode.Get() != &Owner()) Unfocus();
  });
  ShowText();
}

void InputField::Unfocus() {
  if (!std::exchange(m_focused, false)) return;
  Host::Current().SetTextInput(false, {});
  Input::TextTyped().Remove(this);
  Input::KeyPressed().Remove(this);
  Input::FingerDown().Remove(this);
  if (caret) caret->SetActive(false);
  m_composition.clear();
  ShowText();
}

void InputField::OnText(const TextEvent& typed) {
  if (typed.composing) {
    m_composition = typed.text;
    ShowText();
    return;
  }
  std::string text = m_text;
  auto length = std::ranges::count_if(text, std::not_fn(IsContinuation));
  for (const char byte : typed.text) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < ' ' || code == 0x7F || (digitsOnly && (byte < '0' || byte > '9'))) continue;
    // Characters are counted at their first byte, so the limit never cuts one in two.
    if (!IsContinuation(byte) && limit > 0 && ++length > limit) break;
    text += byte;
  }
  SetText(std::move(text));
}

void InputField::OnKey(Key key) {
  // While it composes, the keys belong to the input method.
  if (!m_composition.empty()) return;
  // Listeners get a copy, which stays as it is if one of them changes the field.
  if (key == Key::Enter) onSubmit(std::string(m_text));
  if (key == Key::Backspace && !m_text.empty()) {
    // Steps back to the character's first byte: in 61 C3 A9 it goes from 2 to 1, and only 61
    // remains.
    size_t last = m_text.size() - 1;
    while (last > 0 && IsContinuation(m_text[last])) --last;
    SetText(m_text.substr(0, last));
  }
}

void InputField::ShowText() {
  // Starting the blink anew keeps the caret visible right after each change.
  m_blinkStart = Time::UnscaledNow();
  if (label) label->SetText(m_text + m_composition);
  if (placeholder) placeholder->SetActive(m_text.empty() && m_composition.empty());
}

void InputField::OnLateUpdate() {
  if (!m_focused || !caret) return;
  caret->SetActive(std::fmod(Time::UnscaledNow() - m_blinkStart, BlinkPeriod) < BlinkPeriod / 2);
  const Rect line = label->Lines().back().rect;
  caret->SetPosition(label->Owner().ToWorld({line.max.x + caret->Size().x, line.Center().y, 0}));
}

}  // namespace mindloft
