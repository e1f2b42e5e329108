/*
 * Holds the preferences as one JSON object in memory and writes it out whole a little after a
 * change. The getters check a value's kind before they convert it; the setters compare, store and
 * set a due time. `FlushPreferences` writes once that time has come, and the store's destructor
 * writes what is still waiting.
 */
#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/per_run.h"
#include "engine/frame_steps.h"
#include "engine/host.h"
#include "engine/platform/files.h"

namespace mindloft {
namespace {

using Json = nlohmann::json;

/// Real seconds that a change waits for others to join it, and that a failed write waits for its next try.
constexpr double WriteDelay = 0.5, RetryDelay = 10;

/// Real time, which goes on at its pace however slow the frames are.
double Now() { return std::chrono::duration<double>(Host::Current().Uptime()).count(); }

class Store {
 public:
  Store() : m_file(Host::Current().DataFolder() / "preferences.json") {
    try {
      const std::optional<std::string> text = ReadOwnFile(m_file, Host::Current().DataFolder());
      // A missing file is no damage: the store starts empty. Whatever else does not yield an
      // object ends at `SetAside`.
      if (!text) return;
      Json stored = Json::parse(*text, [](int depth, Json::parse_event_t, Json&) {
        // Thrown while parsing, so a text nested too deeply is given up before it is read to its
        // end.
        if (depth > MaxJsonDepth) throw DamagedFile("preferences.json is nested too deeply");
        return true;
      });
      if (stored.is_object()) {
        m_values = std::move(stored);
        return;
      }
    } catch (const std::exception& error) {
      Log::Warning(error.what());
    }
    SetAside(m_file);
  }
  ~Store() { Write(); }

  /// Null when the key is absent.
  const Json& Get(std::string_view key) const {
    static const Json absent;
    const auto found = m_values.find(key);
    return found == m_values.end() ? absent : *found;
  }

  void Set(std::string_view key, Json value) {
    const Json& old = Get(key);
    // The library holds 1 and 1.0 to be equal. Without the second test, setting the float 1 over
    // the integer 1 would be dropped, and `GetFloat` would go on giving its fallback.
    if (old == value && old.is_number_float() == value.is_number_float()) return;
    m_values[key] = std::move(value);
    Changed();
  }

  void Delete(std::string_view key) {
    if (m_values.erase(key) > 0) Changed();
  }

  void Clear() {
    m_values.clear();
    Changed();
  }

  void WriteIfDue() {
    if (m_writeAt && Now() >= *m_writeAt) Save();
  }

  void Save() {
    if (!Write()) m_writeAt = Now() + RetryDelay;
  }

 private:
  void Changed() {
    // Only the first change sets the time: with changes at 0 and 0.4 seconds, both are written at
    // 0.5, so steady changes cannot put the write off. After a failed `Save`, new changes wait for
    // the retry as well.
    if (!m_writeAt) m_writeAt = Now() + WriteDelay;
  }

  bool Write() {
    try {
      // Invalid UTF-8 is replaced, as `dump` would otherwise throw an exception that the handler
      // below does not catch. If the write fails, `m_writeAt` stays set and the changes still
      // count as unwritten.
      if (m_writeAt) WriteFileWhole(m_file, m_values.dump(1, ' ', false, Json::error_handler_t::replace));
      m_writeAt.reset();
      return true;
    } catch (const std::system_error& error) {
      Log::Warning(error.what());
      return false;
    }
  }

  std::filesystem::path m_file;
  // Always an object, which looking up and erasing by key depend on.
  Json m_values = Json::object();
  /// Empty while the file is up to date.
  std::optional<double> m_writeAt;
};

}  // namespace

bool Preferences::HasKey(std::string_view key) { return !PerRun<Store>().Get(key).is_null(); }

int Preferences::GetInt(std::string_view key, int fallback) {
  const Json& value = PerRun<Store>().Get(key);
  return value.is_number_integer() ? value.get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const Json& value = PerRun<Store>().Get(key);
  // A whole float is written as "2.0" and so comes back as a float; an integer gives the fallback.
  return value.is_number_float() ? value.get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const Json& value = PerRun<Store>().Get(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { PerRun<Store>().Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { PerRun<Store>().Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { PerRun<Store>().Set(key, value); }
void Preferences::DeleteKey(std::string_view key) { PerRun<Store>().Delete(key); }
void Preferences::DeleteAll() { PerRun<Store>().Clear(); }
void Preferences::Save() { PerRun<Store>().Save(); }

void FrameSteps::FlushPreferences() { PerRun<Store>().WriteIfDue(); }

}  // namespace mindloft
