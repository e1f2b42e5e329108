/*
 * Reads YAML text into a tree of immutable values that remember their file and line, and answers
 * typed questions about them. `Load` hands a file's text to `Parse`, which lets the YAML parser
 * drive a `DataBuilder`; the builder keeps the lists and maps still open on a stack and freezes
 * each one when it ends. Scalars stay text until `Number`, `Integer` or `Bool` interprets them. A
 * value of the wrong kind or form ends in `Fail`, which throws with the value's place.
 */
#include "engine/content/data.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace mindloft {

// `kind` decides which of `text`, `items` and `entries` counts. While a map is being read, its
// keys and values wait alternately in `items`.
struct Data::Value {
  enum class Kind { Null, Scalar, List, Map };

  Kind kind = Kind::Null;
  std::shared_ptr<const std::string> file;
  int line = 0;
  std::string text;
  std::vector<Data> items;
  std::vector<Entry> entries;
};

/// Turns the parser's events into data.
struct DataBuilder : YAML::EventHandler {
  using Value = Data::Value;
  using Kind = Value::Kind;

  static Data Wrap(Value value) {
    Data data;
    data.m_value = std::make_shared<const Value>(std::move(value));
    return data;
  }
  static Value At(const Data& place, Kind kind) {
    return place.m_value ? Value{kind, place.m_value->file, place.m_value->line} : Value{kind};
  }
  static bool Is(const Data& data, Kind kind) {
    return (data.m_value ? data.m_value->kind : Kind::Null) == kind;
  }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(New(Kind::Null, mark), anchor); }
  void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override {
    // The alias shares the anchored value, so errors in it point at the anchor's line.
    open.back().first.items.push_back(anchors[anchor]);
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                const std::string& text) override {
    Value scalar = New(Kind::Scalar, mark);
    scalar.text = text;
    Add(std::move(scalar), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    // It reaches its parent only in `Close`, because a wrapped value can no longer change.
    open.emplace_back(New(Kind::List, mark), anchor);
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open.emplace_back(New(Kind::Map, mark), anchor);
  }
  void OnSequenceEnd() override { Close(); }
  // The parser reports `{a: 1, b: 2}` as the items a, 1, b, 2, so `i` takes 0 and 2 and pairs each
  // key with the item after it. A key that is a list, a map or null fails in `Text`.
  void OnMapEnd() override {
    Value& map = open.back().first;
    const std::vector<Data> items = std::exchange(map.items, {});
    for (size_t i = 0; i < items.size(); i += 2) {
      const std::string& key = items[i].Text();
      if (std::ranges::count(map.entries, key, &Data::Entry::key))
        items[i].Fail("'" + key + "' is given twice");
      // The parser places an empty value at whatever follows it; its key is where the author would look.
      map.entries.push_back({key, items[i + 1].IsNull() ? Wrap(At(items[i], Kind::Null)) : items[i + 1]});
    }
    Close();
  }

  Value New(Kind kind, const YAML::Mark& mark) const { return {kind, file, mark.line + 1}; }
  void Add(Value value, YAML::anchor_t anchor) {
    const Data& added = open.back().first.items.emplace_back(Wrap(std::move(value)));
    if (anchor != YAML::NullAnchor) anchors[anchor] = added;
  }
  void Close() {
    // The finished value has to leave the stack first, or `Add` would append it to its own slot
    // instead of its parent.
    auto [value, anchor] = std::move(open.back());
    open.pop_back();
    Add(std::move(value), anchor);
  }

  std::shared_ptr<const std::string> file;
  /// The lists and maps being read, above one that receives the document.
  std::vector<std::pair<Value, YAML::anchor_t>> open{1};
  std::map<YAML::anchor_t, Data> anchors;
};

namespace {

using Kind = DataBuilder::Kind;

// The number must fill the whole text: for "12px" reading stops at the p and fails, as "1.5" does
// for an int. Values out of range fail too.
template <class Number>
Number ParseNumber(const Data& data, std::string_view expected) {
  if (!data.IsScalar()) data.Fail(fmt::format("expected {}", expected));
  const std::string& text = data.Text();
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) {
    data.Fail(fmt::format("expected {}, not '{}'", expected, text));
  }
  return number;
}

}  // namespace

Data Data::Load(const std::filesystem::path& file) {
  const std::ifstream stream(file);
  if (!stream) throw ContentError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << stream.rdbuf();
  const std::string path = file.generic_string();
  // Cuts at the last "content/", so "/game/content/parts/a.yaml" is reported as
  // "content/parts/a.yaml" wherever the folder lies.
  const size_t content = path.rfind("content/");
  return Parse(text.str(), content == std::string::npos ? path : path.substr(content));
}

Data Data::Parse(const std::string& text, const std::string& fileName) {
  DataBuilder builder;
  builder.file = std::make_shared<const std::string>(fileName);
  std::istringstream stream(text);
  try {
    if (!YAML::Parser(stream).HandleNextDocument(builder)) builder.OnNull(YAML::Mark(), YAML::NullAnchor);
  } catch (const YAML::Exception& error) {
    // Only the parser's own errors need a place here; a `ContentError` from the builder already
    // has one and passes through.
    throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
  }
  return builder.open.front().first.items.front();
}

Data Data::WithText(std::string text) const {
  Value value = DataBuilder::At(*this, Kind::Scalar);
  value.text = std::move(text);
  return DataBuilder::Wrap(std::move(value));
}

Data Data::WithItems(std::vector<Data> items) const {
  Value value = DataBuilder::At(*this, Kind::List);
  value.items = std::move(items);
  return DataBuilder::Wrap(std::move(value));
}

Data Data::WithEntries(std::vector<Entry> entries) const {
  Value value = DataBuilder::At(*this, Kind::Map);
  value.entries = std::move(entries);
  return DataBuilder::Wrap(std::move(value));
}

bool Data::IsNull() const { return DataBuilder::Is(*this, Kind::Null); }
bool Data::IsScalar() const { return DataBuilder::Is(*this, Kind::Scalar); }
bool Data::IsList() const { return DataBuilder::Is(*this, Kind::List); }
bool Data::IsMap() const { return DataBuilder::Is(*this, Kind::Map); }

const std::string& Data::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return m_value->text;
}

float Data::Number() const { return ParseNumber<float>(*this, "a number"); }
int Data::Integer() const { return ParseNumber<int>(*this, "a whole number"); }

bool Data::Bool() const {
  if (!IsScalar() || (Text() != "true" && Text() != "false")) Fail("expected true or false");
  return Text() == "true";
}

const std::vector<Data>& Data::Items() const {
  static const std::vector<Data> none;
  if (!IsList() && !IsNull()) Fail("expected a list");
  // The reference lasts as long as some `Data` shares the value, so keep the result of
  // `operator[]` in a variable while looping over its items.
  return m_value ? m_value->items : none;
}

const std::vector<Data::Entry>& Data::Entries() const {
  static const std::vector<Entry> none;
  if (!IsMap() && !IsNull()) Fail("expected a map of keys and values");
  return m_value ? m_value->entries : none;
}

std::vector<Data> Data::OneOrMany() const { return IsList() || IsNull() ? Items() : std::vector{*this}; }

bool Data::Has(std::string_view key) const {
  // True even for a key whose value is null, which `operator[]` cannot tell from an absent one.
  return IsMap() && std::ranges::count(Entries(), key, &Entry::key);
}

Data Data::operator[](std::string_view key) const {
  if (IsMap()) {
    for (const Entry& entry : m_value->entries) {
      if (entry.key == key) return entry.value;
    }
  }
  // The null carries this value's place, so a later failure still points at the map that lacks the
  // key.
  return DataBuilder::Wrap(DataBuilder::At(*this, Kind::Null));
}

std::string Data::Place() const {
  return m_value && m_value->file ? fmt::format("{}:{}", *m_value->file, m_value->line) : "(no file)";
}

void Data::Fail(std::string_view problem) const {
  throw ContentError(fmt::format("{}: {}", Place(), problem));
}

void Data::FailUnknown(std::string_view what, std::string_view name,
                       const std::vector<std::string_view>& expected) const {
  // The names that begin most like this one come first, and of a long list only they are of any help.
  constexpr size_t mostShown = 24;
  std::vector<std::string_view> shown;
  for (const std::string_view candidate : expected) {
    if (!std::ranges::count(shown, candidate)) shown.push_back(candidate);
  }
  // Sorts by the length of the shared beginning, longest first: for 'colour', "color" scores 4 and
  // "sprite" 0. Ties keep their given order.
  std::ranges::stable_sort(shown, std::greater{}, [&](std::string_view candidate) {
    return std::ranges::mismatch(candidate, name).in1 - candidate.begin();
  });
  if (shown.size() > mostShown) {
    // Leaves 23 names, since the last of the 24 places is overwritten by the dots.
    shown.resize(mostShown);
    shown.back() = "...";
  }
  Fail(fmt::format("unknown {} '{}'; expected one of: {}", what, name, fmt::join(shown, ", ")));
}

}  // namespace mindloft
