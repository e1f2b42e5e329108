#pragma once

#include <bit>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

/// Texts are UTF-8 throughout.
namespace mindloft::StringExtensions {

/// "MM:SS"; whole hours are dropped.
std::string ConvertToReadableTimeFormat(double seconds);
std::string StripVietnameseAccent(std::string_view text);
inline std::string Sanitize(std::string_view text) { return StripVietnameseAccent(text); }
/// Removes spaces, but neither tabs nor line breaks.
std::string StripWhiteSpace(std::string_view text);
/// From "red,green,blue", each up to 255. Throws for fewer parts, or for one that is no number.
Color ConvertRGBStringToColor(std::string_view rgb);
/// The digest in upper-case hexadecimal. Characters beyond ASCII count as "?".
std::string CalculateMD5Hash(std::string_view input);
/// Character by character.
std::string Reverse(std::string_view text);

/// The digest of any bytes, in lower-case hexadecimal.
std::string Md5Hex(std::string_view bytes);
/// A decimal number, with nothing but white space round it; throws for anything else.
int ParseInt(std::string_view text);
/// Without the white space at both ends.
std::string_view Trim(std::string_view text);
/// Empty pieces are kept, so there is always one more than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Malformed input becomes replacement characters.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);
std::string FromUtf16Bytes(std::string_view bytes, std::endian order);

}  // namespace mindloft::StringExtensions
