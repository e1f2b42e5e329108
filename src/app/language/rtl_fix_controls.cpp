/*
 * Rewraps right-to-left text for a plain label and hands the same text unwrapped to a rich one.
 * The input comes from `SetInputText` or, failing that, from the label itself shortly after the
 * start; a `LocalizedText` on the node is then switched off and its phrase is followed instead.
 * Each update compares the input, the label, the screen and the node's ancestors with a snapshot,
 * and lays the text out again when they differ.
 */
#include "app/language/rtl_fix_controls.h"

#include <fmt/format.h>

#include "app/util/string_extensions.h"
#include "engine/host.h"
#include "engine/localization/localization.h"
#include "engine/localization/localized_text.h"
#include "engine/ui/rich_label.h"

namespace mindloft {
namespace {

// The label is read before the first check. In the other order, that check would find nothing
// fixed yet and write the still empty input over the label's text.
constexpr float ReadLabelAfter = 0.05f, FirstCheckAfter = 0.06f;

std::string ReverseWords(std::string_view text) {
  const std::vector<std::string_view> words = StringExtensions::Split(text, ' ');
  return fmt::to_string(fmt::join(words.rbegin(), words.rend(), " "));
}

/// The first label of the node that is not a rich one.
Ref<Label> PlainLabelOf(const Node& node) {
  for (const std::unique_ptr<Component>& component : node.Components()) {
    auto* label = dynamic_cast<Label*>(component.get());
    if (label && !dynamic_cast<RichLabel*>(label)) return label;
  }
  return nullptr;
}

}  // namespace

void WrapRightToLeft(Label& label, std::string text) {
  std::erase(text, '\r');
  std::string wrapped;
  for (const std::string_view paragraph : StringExtensions::Split(text, '\n')) {
    // The label itself measures the lines. For "D C B A", where A is read first, it is given "A B
    // C D"; if that breaks into "A B" and "C D", turning each line back gives "B A" above "D C".
    label.SetText(ReverseWords(paragraph));
    const std::vector<LabelLine> lines = label.Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
      const size_t end = i + 1 < lines.size() ? lines[i + 1].start : label.text.size();
      // The space at a break ends up in front once the words are reversed, hence the trim.
      wrapped +=
          StringExtensions::Trim(ReverseWords(label.text.substr(lines[i].start, end - lines[i].start)));
      wrapped += '\n';
    }
  }
  // If nothing but line ends was collected, the search returns `npos`, and adding 1 wraps it to 0,
  // which gives an empty text.
  label.SetText(wrapped.substr(0, wrapped.find_last_not_of('\n') + 1));
}

REGISTER(RTLFixControls)

void RTLFixControls::SetInputText(std::string text) {
  m_inputText = std::move(text);
  setOutside = true;
  // Forgetting the component stops `FollowPhrase` from replacing a text set from outside when the
  // language changes.
  m_relieved = nullptr;
}

void RTLFixControls::FixTextForUI() {
  if (!txtLabel && !txtRichLabel) FindLabels();
  if (txtLabel) FixTextForLabelUI();
  if (txtRichLabel) FixTextForRichLabelUI();
}

void RTLFixControls::FindLabels() {
  txtLabel = PlainLabelOf(Owner());
  txtRichLabel = Get<RichLabel>();
}

void RTLFixControls::FixTextForLabelUI() { WrapRightToLeft(*txtLabel, m_inputText); }

void RTLFixControls::FixTextForRichLabelUI() {
  txtRichLabel->SetText(m_inputText);
  if (!m_inputText.empty()) txtRichLabel->rightToLeft = true;
}

void RTLFixControls::GetRectTransformParents(std::vector<Ref<Node>>& list) const {
  list.clear();
  for (Ref<Node> parent = Owner().Parent(); parent; parent = parent->Parent()) list.push_back(parent);
}

bool RTLFixControls::CheckRectTransformParentsIfChanged() const {
  std::vector<Ref<Node>> parents;
  GetRectTransformParents(parents);
  return parents != OldRectTransformParents;
}

bool RTLFixControls::HasChanged(const Label& label) const {
  const Vec2 screen = Host::Current().ScreenSize();
  return !m_fixed || OldText != m_inputText || OldFontSize != static_cast<int>(label.fontSize) ||
         OldDeltaSize != Owner().SizeDelta() || OldEnabled != label.IsEnabled() || OldScreenRect.x != screen.x ||
         OldScreenRect.y != screen.y || CheckRectTransformParentsIfChanged();
}

// Must record what `HasChanged` compares, converted the same way: a font size cut to an integer in
// only one of them could look changed at every update.
void RTLFixControls::TakeSnapshot(const Label& label) {
  m_fixed = true;
  OldText = m_inputText;
  OldFontSize = static_cast<int>(label.fontSize);
  OldDeltaSize = Owner().SizeDelta();
  OldEnabled = label.IsEnabled();
  OldScreenRect = Host::Current().ScreenSize();
  GetRectTransformParents(OldRectTransformParents);
}

void RTLFixControls::UpdateLabelTxt() {
  if (!HasChanged(*txtLabel)) return;
  FixTextForUI();
  TakeSnapshot(*txtLabel);
}

void RTLFixControls::UpdateRichLabelTxt() {
  if (!HasChanged(*txtRichLabel)) return;
  FixTextForUI();
  TakeSnapshot(*txtRichLabel);
}

void RTLFixControls::OnCreate() {
  OldScreenRect = Host::Current().ScreenSize();
  GetRectTransformParents(OldRectTransformParents);
}

void RTLFixControls::OnEnable() {
  Localization::LanguageChanged().Add(this, &RTLFixControls::FollowPhrase);
  // Catches up with a language change that came while the fixer was disabled and not listening.
  FollowPhrase();
}

void RTLFixControls::OnStart() {
  FindLabels();
  statusLabel = static_cast<bool>(txtLabel);
  statusRichLabel = static_cast<bool>(txtRichLabel);
  if (!setOutside) Run(C_WaitForTextLoad());
}

void RTLFixControls::OnUpdate() {
  if (wait < FirstCheckAfter) {
    wait += Time::Delta();
    return;
  }
  if (statusLabel && txtLabel) UpdateLabelTxt();
  if (statusRichLabel && txtRichLabel) UpdateRichLabelTxt();
}

void RTLFixControls::OnDisable() {
  Localization::LanguageChanged().Remove(this);
  // Makes the next check fix the text again even if nothing it compares has changed.
  m_fixed = false;
}

Routine RTLFixControls::C_WaitForTextLoad() {
  co_await Seconds(ReadLabelAfter);
  const Ref<Label> label = txtLabel ? txtLabel : Ref<Label>(txtRichLabel);
  // Looked at again after the delay, since a text may have been set from outside in the meantime.
  if (setOutside || !label) co_return;
  SetInputText(label->Text());
  // Has to follow `SetInputText`, which clears `m_relieved`.
  m_relieved = Get<LocalizedText>();
  if (m_relieved && IsEnabled()) m_relieved->SetEnabled(false);
}

// Without this, a label would keep the first right-to-left language that it was shown in.
void RTLFixControls::FollowPhrase() {
  if (!m_relieved || !IsEnabled()) return;
  m_relieved->SetEnabled(false);
  // Assigned directly, because `SetInputText` would drop the component being followed. The next
  // update sees the new input and wraps it.
  m_inputText = m_relieved->phrase.Text();
}

}  // namespace mindloft
