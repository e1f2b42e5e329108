#pragma once

#include <optional>
#include <string>

namespace mindloft::Zq {

/// A message of the platform layer, written "subject#outcome".
struct Answer {
  std::string subject, outcome;

  /// Nothing for a text without '#'. What follows a second '#' is dropped.
  static std::optional<Answer> Parse(const std::string& text) {
    const size_t mark = text.find('#');
    if (mark == std::string::npos) return std::nullopt;
    const std::string rest = text.substr(mark + 1);
    return Answer{text.substr(0, mark), rest.substr(0, rest.find('#'))};
  }
};

}  // namespace mindloft::Zq
