#pragma once

#include <string>
#include <string_view>

/// The bytes of a record file: an MS-NRBF object stream whose root is one string.
namespace mindloft::RecordStream {

std::string Wrap(std::string_view text);
/// Throws for any other stream, and for one that is cut off.
std::string Unwrap(std::string_view bytes);

}  // namespace mindloft::RecordStream
