#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mindloft {

class Label;

/// Turns a question into a fill-in, by blanking the words that stand for the player.
class SwapTextControls : public Component {
  COMPONENT(SwapTextControls, Component)
  FIELDS(orginalGO, orginalText, tagPlayer, fallbackPlayerText)
  HANDLERS(SwapText)

 public:
  /// The node whose localized text fills the label, and that label.
  Ref<Node> orginalGO;
  Ref<Label> orginalText;
  /// The text key of the words, and what they are when it has no translation.
  std::string tagPlayer, fallbackPlayerText = "one of us";

  /// From then on the label no longer follows the language.
  void SwapText();
};

}  // namespace mindloft
