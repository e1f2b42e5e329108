/*
 * Writes the phrase to the label on enabling, on a new phrase and on each language change.
 */
#include "engine/localization/localized_text.h"

#include "engine/localization/localization.h"
#include "engine/ui/label.h"

namespace mindloft {

REGISTER(LocalizedText)

void LocalizedText::SetPhrase(Phrase value) {
  phrase = std::move(value);
  // A disabled component just keeps the phrase for OnEnable.
  if (IsEnabled()) Refresh();
}

void LocalizedText::OnEnable() {
  Localization::LanguageChanged().Add(this, &LocalizedText::Refresh);
  Refresh();
}

void LocalizedText::OnDisable() { Localization::LanguageChanged().Remove(this); }

void LocalizedText::Refresh() {
  // An empty phrase leaves the label's text alone.
  if (phrase) Get<Label>()->SetText(phrase.Text());
}

}  // namespace mindloft
