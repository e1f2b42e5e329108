#pragma once

// Plain records as JSON:
//
//   struct Level {
//     int LN = 0, LQ = 0;
//     JSON_MEMBERS(LN, LQ)
//   };
//
// Members are written in the order listed. In reading, unknown members are ignored, absent and null ones keep
// their defaults, and a value of the wrong type or out of range throws.

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/reflect.h"
#include "engine/platform/clock.h"

namespace mindloft {

/// A place in a JSON document that is being read into a record, or written from one.
class JsonCursor {
 public:
  using Visit = std::function<void(JsonCursor)>;

  /// False, without a visit, for a blank text. Throws for anything else that is not JSON.
  static bool Read(std::string_view text, const Visit& visit);
  static std::string Write(const Visit& visit);

  void Map(bool& value);
  void Map(int& value);
  void Map(int64_t& value);
  void Map(std::string& value);
  /// As the text that `DateTime::ToString` writes.
  void Map(DateTime& value);

  template <class T>
  void Map(std::vector<T>& items) {
    items.resize(OpenList(items.size()));
    for (size_t i = 0; i < items.size(); ++i) Item(i).Map(items[i]);
  }

  template <class T>
  void Map(std::map<std::string, T>& entries) {
    OpenObject();
    for (const std::string& name : MemberNames()) entries.try_emplace(name);
    for (auto& [name, value] : entries) Member(name, value);
  }

  template <class Record>
  void Map(Record& record) {
    OpenObject();
    record.MapMembers(*this);
  }

  template <class T>
  void Member(const std::string& name, T& value) {
    if (std::optional<JsonCursor> member = FindMember(name)) member->Map(value);
  }

 private:
  JsonCursor(nlohmann::ordered_json& value, bool reading) : m_value(&value), m_reading(reading) {}

  template <class T>
  void MapScalar(T& value, bool fits, std::string_view what);
  /// Gives the length of the list; `length` is the one to write.
  size_t OpenList(size_t length);
  JsonCursor Item(size_t index);
  void OpenObject();
  std::vector<std::string> MemberNames() const;
  std::optional<JsonCursor> FindMember(const std::string& name);
  void Expect(bool found, std::string_view what) const;

  nlohmann::ordered_json* m_value;
  bool m_reading;
};

/// One line, without spaces.
template <class Record>
std::string ToJson(Record record) {
  return JsonCursor::Write([&](JsonCursor root) { root.Map(record); });
}

/// None for a blank text; throws for a malformed one.
template <class Record>
std::optional<Record> FromJson(std::string_view text) {
  Record record{};
  if (!JsonCursor::Read(text, [&](JsonCursor root) { root.Map(record); })) return std::nullopt;
  return record;
}

}  // namespace mindloft

#define MINDLOFT_JSON_MEMBER(name) cursor.Member(#name, name);

/// The fields of a record that its JSON text holds.
#define JSON_MEMBERS(...) \
  void MapMembers(::mindloft::JsonCursor& cursor) { MINDLOFT_EACH(MINDLOFT_JSON_MEMBER, __VA_ARGS__) }
