#include "app/util/string_extensions.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <algorithm>
#include <array>
#include <charconv>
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

constexpr char32_t HighSurrogate = 0xD800, LowSurrogate = 0xDC00, FirstPaired = 0x10000;

template <class Number>
Number Parse(std::string_view text) {
  text = Trim(text);
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end())
    throw std::invalid_argument(fmt::format("'{}' is no number", text));
  return number;
}

}  // namespace

std::string ConvertToReadableTimeFormat(double seconds) {
  const auto whole = static_cast<int64_t>(seconds);
  return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

std::string StripVietnameseAccent(std::string_view text) {
  std::u32string letters = Utf8::Decode(text);
  for (char32_t& letter : letters) {
    for (size_t row = 1; row < std::size(VietnameseSigns); ++row) {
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
  if (parts.size() < 3) throw std::out_of_range(fmt::format("'{}' has fewer than three parts", rgb));
  return {Parse<float>(parts[0]) / 255, Parse<float>(parts[1]) / 255, Parse<float>(parts[2]) / 255, 1};
}

std::string CalculateMD5Hash(std::string_view input) {
  std::string ascii;
  for (const char16_t unit : ToUtf16(input)) ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
  std::string digest = Md5Hex(ascii);
  for (char& digit : digest) digit = static_cast<char>(std::toupper(digit));
  return digest;
}

std::string Reverse(std::string_view text) {
  std::u32string letters = Utf8::Decode(text);
  std::ranges::reverse(letters);
  return Utf8::Encode(letters);
}

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, MD5_DIGEST_LENGTH> digest;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  std::string hex;
  for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
  return hex;
}

int ParseInt(std::string_view text) { return Parse<int>(text); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view space = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(space), text.size()));
  return text.substr(0, text.find_last_not_of(space) + 1);
}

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
      units += static_cast<char16_t>(HighSurrogate + ((letter - FirstPaired) >> 10));
      units += static_cast<char16_t>(LowSurrogate + (letter & 0x3FF));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view text) {
  const auto is = [&](size_t i, char32_t surrogate) {
    return i < text.size() && (text[i] & 0xFC00u) == surrogate;
  };
  std::u32string letters;
  for (size_t i = 0; i < text.size(); ++i) {
    if (is(i, HighSurrogate) && is(i + 1, LowSurrogate)) {
      letters += static_cast<char32_t>(FirstPaired + ((text[i] & 0x3FF) << 10) + (text[i + 1] & 0x3FF));
      ++i;
    } else {
      letters += is(i, HighSurrogate) || is(i, LowSurrogate) ? Utf8::Replacement : char32_t{text[i]};
    }
  }
  return Utf8::Encode(letters);
}

std::string FromUtf16Bytes(std::string_view bytes, std::endian order) {
  const size_t low = order == std::endian::little ? 0 : 1;
  std::u16string units;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units += static_cast<char16_t>(static_cast<uint8_t>(bytes[i + low]) |
                                   static_cast<uint8_t>(bytes[i + 1 - low]) << 8);
  }
  return FromUtf16(units);
}

}  // namespace mindloft::StringExtensions
