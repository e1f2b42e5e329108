/*
 * Looks texts up by key, first in the enabled sources of the current language and then in the
 * English table. The sources and the change event sit in one store per run, and the chosen
 * language in the preferences. A change of language is saved first and then announced, whereupon
 * sources of other languages drop their entries and listeners fetch their texts again. Tables are
 * parsed when a lookup first needs them, or ahead of time for English.
 */
#include "engine/localization/localization.h"

#include <fribidi.h>

#include "engine/content/template.h"
#include "engine/core/read_ahead.h"
#include "engine/localization/language_source.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"

namespace mindloft {
namespace {

constexpr char LanguageKey[] = "LocalizationLanguage";

struct Store {
  Event<> changed;
  std::vector<Ref<LanguageSource>> sources;
};

/// Apart from the store, so that it is read only when a text is wanted or has been read ahead.
struct EnglishTexts {
  ReadAhead<TextTable> table{[file = Content::Path(Localization::EnglishTable)] {
    // A file that cannot be read gives an empty table, so lookups end in their fallbacks.
    return ParseTextTable(ReadFileWhole(file).value_or(""));
  }};
};

std::string ShapeLine(std::string_view line) {
  // UTF-8 has at most one code point per byte, so the byte count is room enough.
  std::vector<FriBidiChar> logical(line.size() + 1), visual(line.size() + 1);
  const FriBidiStrIndex length = fribidi_charset_to_unicode(
      FRIBIDI_CHAR_SET_UTF8, line.data(), static_cast<FriBidiStrIndex>(line.size()), logical.data());
  // A line takes the direction of its first strongly directed letter; right to left applies when
  // it has none.
  FriBidiParType direction = FRIBIDI_PAR_WRTL;
  if (!fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr)) {
    return std::string(line);
  }
  // This also drops the fillers that stand where two letters became one ligature.
  const FriBidiStrIndex kept = fribidi_remove_bidi_marks(visual.data(), length, nullptr, nullptr, nullptr);
  // A code point takes up to four bytes in UTF-8, and the last byte is for the closing zero.
  std::string shaped(4 * kept + 1, '\0');
  shaped.resize(fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, visual.data(), kept, shaped.data()));
  return shaped;
}

}  // namespace

REGISTER(LanguageSource)

void LanguageSource::SetText(std::string csv) {
  m_csv = std::move(csv);
  m_entries.reset();
  // The old entries are gone by now, so a listener that looks up a text makes Load parse the new
  // one.
  if (language == Localization::CurrentLanguage()) Localization::LanguageChanged()();
}

const TextTable& LanguageSource::Load() {
  if (m_entries) return *m_entries;
  m_entries = ParseTextTable(m_csv);
  if (rightToLeft) {
    // Shaping is done here once per load, so a later change of the flag shows after the entries
    // have been dropped.
    for (auto& [key, text] : *m_entries) text = Localization::ShapeRightToLeft(text);
  }
  return *m_entries;
}

void LanguageSource::OnEnable() {
  // Sources are searched in the order in which they were enabled.
  PerRun<Store>().sources.push_back(this);
  Localization::LanguageChanged().Add(this, [this] {
    if (Localization::CurrentLanguage() != language) m_entries.reset();
  });
}

void LanguageSource::OnDisable() {
  std::erase(PerRun<Store>().sources, Ref<LanguageSource>(this));
  Localization::LanguageChanged().Remove(this);
}

namespace Localization {

std::string CurrentLanguage() { return Preferences::GetString(LanguageKey, English); }

void SetCurrentLanguage(const std::string& language) {
  if (language == CurrentLanguage()) return;
  Preferences::SetString(LanguageKey, language);
  LanguageChanged()();
}

Event<>& LanguageChanged() { return PerRun<Store>().changed; }

std::optional<std::string> Find(const std::string& key) {
  const auto findIn = [&](const TextTable& table) {
    const auto found = table.find(key);
    return found == table.end() ? std::nullopt : std::optional(found->second);
  };
  const std::string language = CurrentLanguage();
  for (const Ref<LanguageSource>& source : PerRun<Store>().sources) {
    if (source->language != language) continue;
    // A source that lacks the key passes the search on to the next one.
    if (std::optional<std::string> text = findIn(source->Load())) return text;
  }
  return findIn(PerRun<EnglishTexts>().table.Get());
}

void ReadAhead() { PerRun<EnglishTexts>().table.Start(); }

std::string Translate(const std::string& key) { return Translate(key, key); }

std::string TranslateNumbered(const std::string& key, int number) {
  std::string text = Translate(key);
  // The first "#" is replaced: "Level #" with 7 gives "Level 7". A text without one stays as it
  // is.
  if (const size_t at = text.find('#'); at != std::string::npos) text.replace(at, 1, std::to_string(number));
  return text;
}

std::string Translate(const std::string& key, const std::string& fallback) {
  return Find(key).value_or(fallback);
}

std::string ShapeRightToLeft(std::string_view text) {
  std::string shaped;
  // Each line is reordered alone, so that no letters move across a line break.
  for (size_t end; (end = text.find('\n')) != text.npos; text.remove_prefix(end + 1)) {
    shaped += ShapeLine(text.substr(0, end)) + '\n';
  }
  return shaped + ShapeLine(text);
}

}  // namespace Localization
}  // namespace mindloft
