#include "app/files/record_stream.h"

#include <cstdint>
#include <stdexcept>

namespace mindloft::RecordStream {
namespace {

using namespace std::string_view_literals;

/// The header's record type, root id 1, no headers, version 1.0.
constexpr std::string_view Header =
    "\0"
    "\1\0\0\0"
    "\xFF\xFF\xFF\xFF"
    "\1\0\0\0"
    "\0\0\0\0"sv;
/// A string's record type, and object id 1.
constexpr std::string_view RootString = "\6\1\0\0\0"sv;
constexpr char MessageEnd = 0x0B;
/// A length is written in groups of seven bits, the lowest first; this bit says that another follows.
constexpr uint8_t More = 0x80;
constexpr int MaxLengthBytes = 5;

void Skip(std::string_view& bytes, std::string_view expected, const char* problem) {
  if (!bytes.starts_with(expected)) throw std::runtime_error(problem);
  bytes.remove_prefix(expected.size());
}

uint64_t TakeLength(std::string_view& bytes) {
  uint64_t length = 0;
  for (int i = 0; i < MaxLengthBytes && !bytes.empty(); ++i) {
    const uint8_t byte = bytes.front();
    bytes.remove_prefix(1);
    length |= static_cast<uint64_t>(byte & ~More) << (7 * i);
    if (!(byte & More)) return length;
  }
  throw std::runtime_error("The record's length is malformed");
}

}  // namespace

std::string Wrap(std::string_view text) {
  std::string bytes = std::string(Header).append(RootString);
  size_t length = text.size();
  for (; length >= More; length >>= 7) bytes += static_cast<char>(length | More);
  bytes += static_cast<char>(length);
  return bytes.append(text) + MessageEnd;
}

std::string Unwrap(std::string_view bytes) {
  Skip(bytes, Header, "The file is not an object stream");
  Skip(bytes, RootString, "The stream's root object is not a string");
  const uint64_t length = TakeLength(bytes);
  if (length >= bytes.size() || bytes[length] != MessageEnd) {
    throw std::runtime_error("The record does not end where its length says");
  }
  return std::string(bytes.substr(0, length));
}

}  // namespace mindloft::RecordStream
