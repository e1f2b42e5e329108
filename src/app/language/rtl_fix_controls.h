#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace mindloft {

class Label;
class LocalizedText;

inline constexpr std::array<std::string_view, 3> RightToLeftLanguages{"Arabic", "Hebrew", "Urdu"};

/// Shows a text that is in display order so that its lines follow each other in reading order. A label left
/// to itself would break it from the left, and so begin with the last words.
void WrapRightToLeft(Label& label, std::string text);

/// Keeps the right-to-left text of the labels on its node readable, wrapping it again whenever something
/// changes that decides where the lines break.
class RTLFixControls : public Component {
  COMPONENT(RTLFixControls, Component)

 public:
  const std::string& InputText() const { return m_inputText; }
  /// Unless this is called, the fixer takes its input from the label shortly after it starts.
  void SetInputText(std::string text);
  void FixTextForUI();

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  /// What a fix depends on.
  struct Snapshot {
    std::string text;
    int fontSize;
    bool labelEnabled;
    Vec2 sizeDelta, screen;
    std::vector<Ref<Node>> parents;

    bool operator==(const Snapshot&) const = default;
  };

  Routine C_WaitForTextLoad();
  Snapshot TakeSnapshot(const Label& label) const;
  void FollowPhrase();

  std::string m_inputText;
  bool setOutside = false;
  /// Seconds of updates so far, counted until the first check.
  float wait = 0;
  std::optional<Snapshot> m_fixed;
  /// The component that the fixer has relieved of writing the label.
  Ref<LocalizedText> m_relieved;
};

}  // namespace mindloft
