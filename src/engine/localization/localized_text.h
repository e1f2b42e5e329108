#pragma once

#include "engine/localization/phrase.h"
#include "engine/scene/component.h"

namespace mindloft {

/// While enabled, keeps the label on its node showing a phrase in the current language.
class LocalizedText : public Component {
  COMPONENT(LocalizedText, Component)
  FIELDS(phrase)
  HANDLERS(SetPhrase)

 public:
  Phrase phrase;

  void SetPhrase(Phrase value);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
};

}  // namespace mindloft
