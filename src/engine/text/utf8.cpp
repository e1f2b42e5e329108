/*
 * Converts between UTF-8 and code points; decoding does not fail but puts `Replacement` where a
 * sequence is broken.
 */
#include "engine/text/utf8.h"

#include <bit>
#include <cstdint>

namespace mindloft::Utf8 {

char32_t NextCharacter(std::string_view text, size_t& byte) {
  const auto lead = static_cast<uint8_t>(text[byte++]);
  // The leading ones give the length: 0xE4 starts with three, so E4 BD A0 is read as one
  // character, U+4F60. A single one marks a stray continuation byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return Replacement;
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is not consumed, so reading resumes with it as a new lead.
    if (byte == text.size() || (text[byte] & 0xC0) != 0x80) return Replacement;
    character = character << 6 | (text[byte++] & 0x3F);
  }
  return character <= 0x10FFFF ? character : Replacement;
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  for (size_t byte = 0; byte < text.size();) characters += NextCharacter(text, byte);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  constexpr uint8_t leads[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t character : characters) {
    int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(leads[following] | character >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
  }
  return text;
}

}  // namespace mindloft::Utf8
