#include "app/language/rtl_fix_controls.h"

#include <fmt/format.h>

#include "app/util/string_extensions.h"
#include "engine/host.h"
#include "engine/localization/localization.h"
#include "engine/localization/localized_text.h"
#include "engine/ui/rich_label.h"

namespace mindloft {
namespace {

constexpr float ReadLabelAfter = 0.05f, FirstCheckAfter = 0.06f;

std::string ReverseWords(std::string_view text) {
  const std::vector<std::string_view> words = StringExtensions::Split(text, ' ');
  return fmt::to_string(fmt::join(words.rbegin(), words.rend(), " "));
}

}  // namespace

void WrapRightToLeft(Label& label, std::string text) {
  std::erase(text, '\r');
  std::string wrapped;
  for (const std::string_view paragraph : StringExtensions::Split(text, '\n')) {
    label.SetText(ReverseWords(paragraph));
    const std::vector<LabelLine> lines = label.Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
      const size_t end = i + 1 < lines.size() ? lines[i + 1].start : label.text.size();
      wrapped +=
          StringExtensions::Trim(ReverseWords(label.text.substr(lines[i].start, end - lines[i].start)));
      wrapped += '\n';
    }
  }
  label.SetText(wrapped.substr(0, wrapped.find_last_not_of('\n') + 1));
}

REGISTER(RTLFixControls)

void RTLFixControls::SetInputText(std::string text) {
  m_inputText = std::move(text);
  setOutside = true;
  m_relieved = nullptr;
}

void RTLFixControls::FixTextForUI() {
  for (const std::unique_ptr<Component>& component : Owner().Components()) {
    if (auto* rich = dynamic_cast<RichLabel*>(component.get())) {
      rich->SetText(m_inputText);
      if (!m_inputText.empty()) rich->rightToLeft = true;
    } else if (auto* plain = dynamic_cast<Label*>(component.get())) {
      WrapRightToLeft(*plain, m_inputText);
    }
  }
}

void RTLFixControls::OnEnable() {
  Localization::LanguageChanged().Add(this, &RTLFixControls::FollowPhrase);
  FollowPhrase();
}

void RTLFixControls::OnStart() {
  if (!setOutside) Run(C_WaitForTextLoad());
}

void RTLFixControls::OnUpdate() {
  if (wait < FirstCheckAfter) {
    wait += Time::Delta();
    return;
  }
  const Ref<Label> label = Get<Label>();
  if (!label) return;
  Snapshot now = TakeSnapshot(*label);
  if (now == m_fixed) return;
  FixTextForUI();
  m_fixed = std::move(now);
}

void RTLFixControls::OnDisable() {
  Localization::LanguageChanged().Remove(this);
  m_fixed.reset();
}

Routine RTLFixControls::C_WaitForTextLoad() {
  co_await Seconds(ReadLabelAfter);
  const Ref<Label> label = Get<Label>();
  if (setOutside || !label) co_return;
  SetInputText(label->Text());
  m_relieved = Get<LocalizedText>();
  if (m_relieved && IsEnabled()) m_relieved->SetEnabled(false);
}

RTLFixControls::Snapshot RTLFixControls::TakeSnapshot(const Label& label) const {
  Snapshot snapshot{m_inputText, static_cast<int>(label.fontSize), label.IsEnabled(), Owner().SizeDelta(),
                    Host::Current().ScreenSize()};
  for (Ref<Node> parent = Owner().Parent(); parent; parent = parent->Parent())
    snapshot.parents.push_back(parent);
  return snapshot;
}

// Without this, a label would keep the first right-to-left language that it was shown in.
void RTLFixControls::FollowPhrase() {
  if (!m_relieved || !IsEnabled()) return;
  m_relieved->SetEnabled(false);
  m_inputText = m_relieved->phrase.Text();
}

}  // namespace mindloft
