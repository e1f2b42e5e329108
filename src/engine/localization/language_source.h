#pragma once

#include <optional>
#include <string>

#include "engine/localization/text_table.h"
#include "engine/scene/component.h"

namespace mindloft {

/// While enabled, gives the store one language from a comma-separated text. The text is parsed when first
/// needed, and the entries are dropped when another language becomes current.
class LanguageSource : public Component {
  COMPONENT(LanguageSource, Component)

 public:
  std::string language;
  /// The entries are shaped and put in display order as they are loaded.
  bool rightToLeft = false;

  /// Replaces the text and drops the entries loaded from the old one.
  void SetText(std::string csv);
  /// Loads the entries, unless they are loaded.
  const TextTable& Load();

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string m_csv;
  std::optional<TextTable> m_entries;
};

}  // namespace mindloft
