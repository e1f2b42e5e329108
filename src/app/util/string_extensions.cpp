/*
 * Converts, cleans and parses texts for the rest of the game. Work on characters decodes the UTF-8
 * first and encodes it again at the end, so that no letter is cut in the middle. `ParseInt` and
 * the colour parser share `Parse`, and `CalculateMD5Hash` prepares its input for `Md5Hex`. `Trim`
 * and `Split` return views into the caller's text, which must outlive them.
 */
#include "app/util/string_extensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "engine/text/utf8.h"

namespace mindloft::StringExtensions {
namespace {

/// The base letters, then the accented forms of each of them.
constexpr std::u32string_view VietnameseSigns[] = {U"aAeEoOuUiIdDyY",
                                                   U"áàạảãâấầậẩẫăắằặẳẵ",
                                                   U"ÁÀẠẢÃÂẤẦẬẨẪĂẮẰẶẲẴ",
                                                   U"éèẹẻẽêếềệểễ",
                                                   U"ÉÈẸẺẼÊẾỀỆỂỄ",
                                                   U"óòọỏõôốồộổỗơớờợởỡ",
                                                   U"ÓÒỌỎÕÔỐỒỘỔỖƠỚỜỢỞỠ",
                                                   U"úùụủũưứừựửữ",
                                                   U"ÚÙỤỦŨƯỨỪỰỬỮ",
                                                   U"íìịỉĩ",
                                                   U"ÍÌỊỈĨ",
                                                   U"đ",
                                                   U"Đ",
                                                   U"ýỳỵỷỹ",
                                                   U"ÝỲỴỶỸ"};

// UTF-16 writes code points from `FirstPaired` up as a high and a low surrogate, each carrying ten
// bits.
constexpr char32_t HighSurrogate = 0xD800, LowSurrogate = 0xDC00, FirstPaired = 0x10000;

template <class Number>
Number Parse(std::string_view text) {
  text = Trim(text);
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // `from_chars` stops at the first character that does not fit, so the end is checked as well:
  // "12a" throws, and so does a number too large for the type.
  if (error != std::errc() || end != text.end())
    throw std::invalid_argument(fmt::format("'{}' is no number", text));
  return number;
}

}  // namespace

// The fraction is cut off first: 3725.9 seconds is 62 minutes and 5 seconds, shown as "02:05".
std::string ConvertToReadableTimeFormat(double seconds) {
  const auto whole = static_cast<int64_t>(seconds);
  return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

std::string StripVietnameseAccent(std::string_view text) {
  std::u32string letters = Utf8::Decode(text);
  for (char32_t& letter : letters) {
    for (size_t row = 1; row < std::size(VietnameseSigns); ++row) {
      // Row n holds the forms of base letter n - 1: "Đ" is in row 12 and becomes letter 11, "D".
      // Base letters occur in no later row, so a replaced letter stays as it is.
      if (VietnameseSigns[row].find(letter) != letters.npos) letter = VietnameseSigns[0][row - 1];
    }
  }
  return Utf8::Encode(letters);
}

std::string StripWhiteSpace(std::string_view text) {
  std::string stripped(text);
  std::erase(stripped, ' ');
  return stripped;
}

Color ConvertRGBStringToColor(std::string_view rgb) {
  const std::vector<std::string_view> parts = Split(rgb, ',');
  // Parts after the third are ignored, and alpha is always 1.
  if (parts.size() < 3) throw std::out_of_range(fmt::format("'{}' has fewer than three parts", rgb));
  return {Parse<float>(parts[0]) / 255, Parse<float>(parts[1]) / 255, Parse<float>(parts[2]) / 255, 1};
}

std::string CalculateMD5Hash(std::string_view input) {
  std::string ascii;
  // Counts UTF-16 units, so a character beyond the first 65536 code points adds two question
  // marks.
  for (const char16_t unit : ToUtf16(input)) ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
  std::string digest = Md5Hex(ascii);
  for (char& digit : digest) digit = static_cast<char>(std::toupper(digit));
  return digest;
}

// Reverses code points, not bytes, which would tear apart letters of several bytes.
std::string Reverse(std::string_view text) {
  std::u32string letters = Utf8::Decode(text);
  std::ranges::reverse(letters);
  return Utf8::Encode(letters);
}

std::string Md5Hex(std::string_view bytes) {
  // The digest as RFC 1321 defines it, here rather than from the crypto library: that one reads the system's
  // configuration and loads its providers at the first use, which cost the launch more than the digest.
  static constexpr uint32_t Sines[64] = {
      0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
      0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
      0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
      0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
      0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
      0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
      0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
      0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
  static constexpr int Shifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
  std::array<uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  const auto digestBlock = [&](const unsigned char* block) {
    uint32_t words[16];
    for (int i = 0; i < 16; ++i) {
      // Builds little-endian words byte by byte, whatever the machine's own order. The cast keeps
      // the top byte from being shifted into the sign of an int.
      words[i] = block[4 * i] | block[4 * i + 1] << 8 | block[4 * i + 2] << 16 |
                 static_cast<uint32_t>(block[4 * i + 3]) << 24;
    }
    // These are copies; `state` keeps the values from before the block, which are added back after
    // the 64 steps.
    auto [a, b, c, d] = state;
    for (int i = 0; i < 64; ++i) {
      const int round = i / 16;
      const uint32_t mixed = round == 0   ? (b & c) | (~b & d)
                             : round == 1 ? (d & b) | (~d & c)
                             : round == 2 ? b ^ c ^ d
                                          : c ^ (b | ~d);
      const int word = round == 0   ? i
                       : round == 1 ? (5 * i + 1) % 16
                       : round == 2 ? (3 * i + 5) % 16
                                    : 7 * i % 16;
      const uint32_t sum = a + mixed + Sines[i] + words[word];
      a = d;
      d = c;
      c = b;
      b += std::rotl(sum, Shifts[round][i % 4]);
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
  };
  const size_t whole = bytes.size() / 64 * 64;
  for (size_t at = 0; at < whole; at += 64)
    digestBlock(reinterpret_cast<const unsigned char*>(bytes.data() + at));
  // The rest, a one bit, zeros, and the length in bits, filling one block or two.
  unsigned char tail[128] = {};
  const size_t rest = bytes.size() - whole;
  std::memcpy(tail, bytes.data() + whole, rest);
  tail[rest] = 0x80;
  // The marker byte and the length need 9 bytes: a rest of 55 just fits one block, a rest of 56
  // needs a second.
  const size_t tailSize = rest < 56 ? 64 : 128;
  const uint64_t bits = static_cast<uint64_t>(bytes.size()) * 8;
  for (int i = 0; i < 8; ++i) tail[tailSize - 8 + i] = static_cast<unsigned char>(bits >> (8 * i));
  for (size_t at = 0; at < tailSize; at += 64) digestBlock(tail + at);

  std::string hex;
  for (const uint32_t word : state) {
    // Each word is written lowest byte first, as the digest's byte order demands.
    for (int i = 0; i < 4; ++i) hex += fmt::format("{:02x}", word >> (8 * i) & 0xff);
  }
  return hex;
}

int ParseInt(std::string_view text) { return Parse<int>(text); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view space = " \t\n\v\f\r";
  // For blank text the search finds nothing, and `min` turns that into removing everything. The
  // next line then adds 1 to `npos`, which wraps to 0 and gives an empty view.
  text.remove_prefix(std::min(text.find_first_not_of(space), text.size()));
  return text.substr(0, text.find_last_not_of(space) + 1);
}

// "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t letter : Utf8::Decode(text)) {
    if (letter < FirstPaired) {
      units += static_cast<char16_t>(letter);
    } else {
      // U+1F600 becomes D83D DE00. The low half needs no subtraction, since the low ten bits of
      // `FirstPaired` are zero.
      units += static_cast<char16_t>(HighSurrogate + ((letter - FirstPaired) >> 10));
      units += static_cast<char16_t>(LowSurrogate + (letter & 0x3FF));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view text) {
  const auto is = [&](size_t i, char32_t surrogate) {
    // The bounds check lets the loop ask about the unit after the last one.
    return i < text.size() && (text[i] & 0xFC00u) == surrogate;
  };
  std::u32string letters;
  for (size_t i = 0; i < text.size(); ++i) {
    if (is(i, HighSurrogate) && is(i + 1, LowSurrogate)) {
      letters += static_cast<char32_t>(FirstPaired + ((text[i] & 0x3FF) << 10) + (text[i + 1] & 0x3FF));
      // Skips the low surrogate, which the pair has used up.
      ++i;
    } else {
      // A surrogate without its partner stands for no character.
      letters += is(i, HighSurrogate) || is(i, LowSurrogate) ? Utf8::Replacement : char32_t{text[i]};
    }
  }
  return Utf8::Encode(letters);
}

std::string FromUtf16Bytes(std::string_view bytes, std::endian order) {
  // The offset of the low byte in each pair; the high byte is at the other one.
  const size_t low = order == std::endian::little ? 0 : 1;
  std::u16string units;
  // An odd byte at the end is dropped. A byte order mark is converted like any other unit.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units += static_cast<char16_t>(static_cast<uint8_t>(bytes[i + low]) |
                                   static_cast<uint8_t>(bytes[i + 1 - low]) << 8);
  }
  return FromUtf16(units);
}

}  // namespace mindloft::StringExtensions
