/*
 * Converts between a table and comma-separated text. The parser goes through the text once,
 * collecting fields in a row that enters the table when its line ends.
 */
#include "engine/localization/text_table.h"

#include <algorithm>
#include <vector>

namespace mindloft {
namespace {

std::string Quoted(std::string_view field) {
  std::string quoted = "\"";
  for (const char c : field) quoted.append(c == '"' ? 2 : 1, c);
  return quoted + '"';
}

}  // namespace

TextTable ParseTextTable(std::string_view csv) {
  TextTable table;
  std::vector<std::string> row(1);
  const auto endRow = [&] {
    // A repeated key takes the later text, and fields after the second are ignored.
    if (row.size() > 1 && !row[1].empty()) table.insert_or_assign(std::move(row[0]), std::move(row[1]));
    row.assign(1, {});
  };

  bool inQuotes = false;
  for (size_t i = 0; i < csv.size(); ++i) {
    // A run of plain letters goes in at once.
    const size_t plainEnd = std::min(csv.find_first_of(inQuotes ? "\"\r" : "\",\n\r", i), csv.size());
    row.back().append(csv.substr(i, plainEnd - i));
    i = plainEnd;
    if (i == csv.size()) break;
    const char c = csv[i];
    // Tested before the single quote, which would end the field: "say ""hi""" reads as say "hi".
    if (inQuotes && csv.substr(i, 2) == "\"\"") {
      row.back() += csv[++i];
    } else if (c == '"' && (inQuotes || row.back().empty())) {
      // A quote opens a field just at its start; in 5" it is an ordinary letter.
      inQuotes = !inQuotes;
    } else if (c == ',' && !inQuotes) {
      row.emplace_back();
    } else if (c == '\n' && !inQuotes) {
      endRow();
    } else if (c != '\r') {
      row.back() += c;
    }
  }
  // The last row needs no line break.
  if (!inQuotes) endRow();
  return table;
}

std::string FormatTextTable(const TextTable& table) {
  std::string csv;
  for (const auto& [key, text] : table) csv += Quoted(key) + ',' + Quoted(text) + '\n';
  return csv;
}

}  // namespace mindloft
