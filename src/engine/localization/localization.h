#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

/// The current language and the translations. The store carries English itself; every other language comes
/// from a `LanguageSource`.
namespace mindloft::Localization {

inline constexpr char English[] = "English";
inline constexpr char Chinese[] = "Chinese";
/// Where the English table is, within the packaged content.
inline constexpr char EnglishTable[] = "text/English.csv";

/// English until another has been chosen; the choice outlives the run.
std::string CurrentLanguage();
void SetCurrentLanguage(const std::string& language);
/// Raised after the current language has become another, or has been given new texts.
Event<>& LanguageChanged();

/// The text of `key` in the current language, or else in English.
std::optional<std::string> Find(const std::string& key);
/// Starts reading the English texts on another thread, for the first text wanted a little later.
void ReadAhead();
/// Like `Find`, with the key as the last resort.
std::string Translate(const std::string& key);
std::string Translate(const std::string& key, const std::string& fallback);
/// The translation with its "#" replaced by the number, which each language puts where its grammar wants it.
std::string TranslateNumbered(const std::string& key, int number);

/// Joins Arabic letters and arranges each line for drawing from left to right.
std::string ShapeRightToLeft(std::string_view text);

}  // namespace mindloft::Localization
