#pragma once

#include <string>
#include <string_view>

/// A damaged sequence reads as a replacement character.
namespace mindloft::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Reads the character at `byte`, which is before the end, and moves past it.
char32_t NextCharacter(std::string_view text, size_t& byte);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace mindloft::Utf8
