/*
 * Reads phrases from data and finds their text, by a given key or by one hashed from the two texts
 * written in place. The tables are asked first, and the phrase's own texts serve as the fallback.
 */
#include "engine/localization/phrase.h"

#include <fmt/core.h>

#include "engine/content/binder.h"
#include "engine/localization/localization.h"

namespace mindloft {
namespace {

/// 64-bit FNV-1a, which is the same in every build.
uint64_t Hash(std::string_view bytes) {
  uint64_t hash = 0xCBF29CE484222325;
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001B3;
  return hash;
}

}  // namespace

// The zero keeps "ab", "c" apart from "a", "bc". The key is declared before the texts, so it is
// hashed before they are moved away.
Phrase::Phrase(std::string english, std::string chinese)
    : m_key(fmt::format("#{:016x}", Hash(english + '\0' + chinese))),
      m_english(std::move(english)),
      m_chinese(std::move(chinese)) {}

Phrase Phrase::FromTexts(const Data& texts) {
  for (const Data::Entry& entry : texts.Entries()) {
    // In `{en: Hi, you, zh: ...}` the comma ends the text, and "you" becomes a key without a
    // value.
    if (entry.key != "en" && entry.key != "zh" && entry.value.IsNull()) {
      texts.Fail(fmt::format("stray '{}': a text with a comma needs quotes", entry.key));
    }
  }
  const auto text = [&](std::string_view language) {
    const Data value = texts[language];
    if (value.IsNull() || value.Text().empty()) texts.Fail(fmt::format("the text lacks its '{}'", language));
    return value.Text();
  };
  return {text("en"), text("zh")};
}

std::string Phrase::Text() const {
  // Without texts of its own, the phrase falls back on its key.
  if (m_english.empty()) return Localization::Translate(m_key);
  const bool chinese = Localization::CurrentLanguage() == Localization::Chinese;
  return Localization::Translate(m_key, chinese ? m_chinese : m_english);
}

void Read(const Data& data, Phrase& value, Binder& binder) {
  if (data.IsNull()) {
    value = {};
  } else if (data.IsMap() && !data.Has("key")) {
    value = Phrase::FromTexts(data);
  } else {
    value = Phrase((data.IsMap() ? data["key"] : data).Text());
    // Keys are looked up just when checking; an ordinary read takes an unknown one as it is.
    if (binder.IsChecking() && !Localization::Find(value.Key())) {
      data.Fail(fmt::format("unknown text '{}'", value.Key()));
    }
  }
}

}  // namespace mindloft
