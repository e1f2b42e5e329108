#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace mindloft {

class Label;
class LocalizedText;
class RichLabel;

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
  /// Lays the input out in the plain label, then hands it to the rich one.
  void FixTextForUI();

  /// Fills `list` with the node's ancestors, the nearest first.
  void GetRectTransformParents(std::vector<Ref<Node>>& list) const;
  bool CheckRectTransformParentsIfChanged() const;
  // Each fixes the text again when anything on which the lines depend has changed since the last fix.
  void UpdateLabelTxt();
  void UpdateRichLabelTxt();

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  /// Takes the node's plain and rich labels.
  void FindLabels();
  void FixTextForLabelUI();
  void FixTextForRichLabelUI();
  bool HasChanged(const Label& label) const;
  void TakeSnapshot(const Label& label);
  Routine C_WaitForTextLoad();
  void FollowPhrase();

  std::string m_inputText;
  Ref<Label> txtLabel;
  Ref<RichLabel> txtRichLabel;
  bool statusLabel = false, statusRichLabel = false;
  bool setOutside = false;
  /// Seconds of updates so far, counted until the first check.
  float wait = 0;

  // What the last fix saw. There is none before the first fix, nor after the fixer has been disabled.
  bool m_fixed = false;
  std::string OldText;
  int OldFontSize = 0;
  Vec2 OldDeltaSize{0};
  bool OldEnabled = false;
  std::vector<Ref<Node>> OldRectTransformParents;
  Vec2 OldScreenRect{0};

  /// The component that the fixer has relieved of writing the label.
  Ref<LocalizedText> m_relieved;
};

}  // namespace mindloft
