#pragma once

#include <map>
#include <string>
#include <string_view>

namespace mindloft {

/// One language's texts by key.
using TextTable = std::map<std::string, std::string>;

/// Reads comma-separated rows of a key and its text. A field in double quotes may hold commas, line breaks
/// and doubled quotes. Rows without a text, and a last row that is cut off within quotes, are left out.
TextTable ParseTextTable(std::string_view csv);
std::string FormatTextTable(const TextTable& table);

}  // namespace mindloft
