/*
 * Walks a JSON document and a record in step, using the same Map calls in both directions;
 * `m_reading` decides which way values are copied. Read parses its text and Write starts with an
 * empty document, and each passes its visitor a cursor on the root. Cursors point into that local
 * document, so none may be kept after the visit.
 */
#include "app/files/json_record.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "app/util/string_extensions.h"
#include "engine/platform/files.h"

namespace mindloft {
namespace {

using Json = nlohmann::ordered_json;

template <class Integer>
bool Holds(const Json& value) {
  // Tested first, because a value above the signed 64-bit maximum would not survive being read as
  // int64_t.
  if (value.is_number_unsigned()) return std::in_range<Integer>(value.get<uint64_t>());
  return value.is_number_integer() && std::in_range<Integer>(value.get<int64_t>());
}

}  // namespace

bool JsonCursor::Read(std::string_view text, const Visit& visit) {
  if (StringExtensions::Trim(text).empty()) return false;
  Json document = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
    if (depth > MaxJsonDepth) throw std::runtime_error("JSON is nested too deeply");
    return true;
  });
  visit(JsonCursor(document, true));
  return true;
}

std::string JsonCursor::Write(const Visit& visit) {
  Json document;
  visit(JsonCursor(document, false));
  // Invalid UTF-8 in a text is replaced, where the default handler would throw.
  return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class T>
void JsonCursor::MapScalar(T& value, bool fits, std::string_view what) {
  Expect(fits, what);
  if (m_reading) {
    m_value->get_to(value);
  } else {
    *m_value = value;
  }
}

void JsonCursor::Map(bool& value) { MapScalar(value, m_value->is_boolean(), "true or false"); }
void JsonCursor::Map(int& value) { MapScalar(value, Holds<int>(*m_value), "a 32-bit integer"); }
void JsonCursor::Map(int64_t& value) { MapScalar(value, Holds<int64_t>(*m_value), "a 64-bit integer"); }
void JsonCursor::Map(std::string& value) { MapScalar(value, m_value->is_string(), "a text"); }

void JsonCursor::Map(DateTime& value) {
  std::string text = m_reading ? "" : value.ToString();
  Map(text);
  if (!m_reading) return;
  const std::optional<DateTime> parsed = DateTime::Parse(text);
  Expect(parsed.has_value(), "a date and time");
  value = *parsed;
}

size_t JsonCursor::OpenList(size_t length) {
  Expect(m_value->is_array(), "a list");
  // Makes one null per item, for Item to hand out and be filled.
  if (!m_reading) *m_value = Json::array_t(length);
  return m_value->size();
}

JsonCursor JsonCursor::Item(size_t index) { return {m_value->at(index), m_reading}; }

void JsonCursor::OpenObject() {
  Expect(m_value->is_object(), "an object");
  if (!m_reading) *m_value = Json::object();
}

std::vector<std::string> JsonCursor::MemberNames() const {
  std::vector<std::string> names;
  for (const auto& member : m_value->items()) names.push_back(member.key());
  return names;
}

std::optional<JsonCursor> JsonCursor::FindMember(const std::string& name) {
  // Adds the member if it is absent. That can move the members already there, so a cursor to one
  // must be finished with before the next is looked up.
  Json& member = (*m_value)[name];
  // An absent name has just been added as null, so absent and null are treated alike.
  if (m_reading && member.is_null()) return std::nullopt;
  return JsonCursor(member, m_reading);
}

void JsonCursor::Expect(bool found, std::string_view what) const {
  // Writing is exempt because the place to be filled still holds null.
  if (m_reading && !found) {
    throw std::runtime_error(
        fmt::format("JSON holds a value of type {} in place of {}", m_value->type_name(), what));
  }
}

}  // namespace mindloft
