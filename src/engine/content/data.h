#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mindloft {

/// A mistake in authored content. The message begins with "file:line: ".
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// An immutable piece of a YAML file that knows where it was written. Copies are cheap.
class Data {
 public:
  struct Entry;

  Data() = default;
  static Data Load(const std::filesystem::path& file);
  static Data Parse(const std::string& text, const std::string& fileName);

  /// New values that report this one's place.
  Data WithText(std::string text) const;
  Data WithItems(std::vector<Data> items) const;
  Data WithEntries(std::vector<Entry> entries) const;

  bool IsNull() const;
  bool IsScalar() const;
  bool IsList() const;
  bool IsMap() const;

  /// Each of these fails when the value is of another kind; null counts as an empty list or map.
  const std::string& Text() const;
  float Number() const;
  int Integer() const;
  bool Bool() const;
  const std::vector<Data>& Items() const;
  const std::vector<Entry>& Entries() const;

  /// The items of a list; a single value counts as a list of one.
  std::vector<Data> OneOrMany() const;
  bool Has(std::string_view key) const;
  /// A map's value; null when the key is absent or this is no map.
  Data operator[](std::string_view key) const;

  /// "file:line".
  std::string Place() const;
  /// Throws a `ContentError` that points at this value.
  [[noreturn]] void Fail(std::string_view problem) const;
  /// Fails with "unknown WHAT 'name'" and the names that were expected.
  [[noreturn]] void FailUnknown(std::string_view what, std::string_view name,
                                const std::vector<std::string_view>& expected) const;

 private:
  struct Value;
  friend struct DataBuilder;
  std::shared_ptr<const Value> m_value;
};

struct Data::Entry {
  std::string key;
  Data value;
};

}  // namespace mindloft
