#pragma once

#include <string>
#include <string_view>

namespace mindloft {

class Binder;
class Data;

/// A translatable text. As a field it is a key of the text tables, written `Name` or `{key: Name}`, or its
/// two texts in place: `{en: Hello, zh: 你好}`.
class Phrase {
 public:
  Phrase() = default;
  explicit Phrase(std::string key) : m_key(std::move(key)) {}
  /// A phrase written in place. Its key is derived from both texts.
  Phrase(std::string english, std::string chinese);
  /// From `{en: ..., zh: ...}`; fails when either text is missing.
  static Phrase FromTexts(const Data& texts);

  const std::string& Key() const { return m_key; }
  explicit operator bool() const { return !m_key.empty(); }
  /// In the current language; empty for an empty phrase.
  std::string Text() const;

 private:
  /// The texts serve when the tables lack the key, as they do for a text made from a part's parameters.
  std::string m_key, m_english, m_chinese;
};

void Read(const Data& data, Phrase& value, Binder& binder);

}  // namespace mindloft
