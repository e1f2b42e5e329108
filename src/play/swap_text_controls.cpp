#include "play/swap_text_controls.h"

#include <iterator>
#include <sstream>

#include "engine/localization/localization.h"
#include "engine/localization/localized_text.h"
#include "engine/ui/label.h"

namespace mindloft {
namespace {

/// One underscore for each character of a UTF-8 word.
std::string Blank(const std::string& word) {
  const auto characters = std::ranges::count_if(word, [](char byte) { return (byte & 0xC0) != 0x80; });
  return "<color=white>" + std::string(characters, '_') + "</color>";
}

}  // namespace

REGISTER(SwapTextControls)

void SwapTextControls::SwapText() {
  orginalGO->Remove<LocalizedText>();
  std::istringstream phrase(Localization::Translate(tagPlayer, fallbackPlayerText));
  const std::vector<std::string> words(std::istream_iterator<std::string>(phrase), {});

  // One pass, so that a word such as "or" is not found again within the colour tags.
  std::string masked;
  for (std::string_view rest = orginalText->Text(); !rest.empty();) {
    const auto word =
        std::ranges::find_if(words, [&](const std::string& each) { return rest.starts_with(each); });
    masked += word == words.end() ? std::string(1, rest.front()) : Blank(*word);
    rest.remove_prefix(word == words.end() ? 1 : word->size());
  }
  orginalText->SetText(masked);
}

}  // namespace mindloft
