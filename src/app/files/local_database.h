#pragma once

// Local copies of a remote database's records, with the changes received but not yet applied.

#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/files/json_record.h"
#include "engine/core/routine.h"

namespace mindloft {

/// Ends as soon as `pending` is set or the game is offline. The flag must outlive the routine.
Routine WaitForPendingChanges(const bool& pending);

/// One record.
template <class T>
struct DBStruct {
  std::string dbPathName = "<<UNNAMED STRUCT>>";
  bool areChangesPending = false;
  std::optional<T> data, newData;

  void Initialize(const T& value) {
    data = newData = value;
    areChangesPending = false;
  }
  void ApplyRemoteChanges() {
    if (std::exchange(areChangesPending, false)) data = newData;
  }
  void DiscardRemoteChanges() { areChangesPending = false; }
  /// Run it on the container's owner.
  Routine WaitForDBLoad() const { return WaitForPendingChanges(areChangesPending); }
};

/// One entry of a table.
template <class T>
struct DBObj {
  bool isDirty = true;
  std::optional<T> data;
};

/// Records under text keys.
template <class T>
struct DBTable {
  std::string tableName = "<<UNNAMED TABLE>>";
  std::map<std::string, DBObj<T>> data;
  std::map<std::string, T> newData;
  std::vector<std::string> deletedEntries;
  bool areChangesPending = false;
  std::mutex applyChangeLock;

  /// These two throw when the key is taken.
  void Add(const std::string& key, const T& value) { SetEntry(key, {.data = value}); }
  void SetEntry(const std::string& key, const DBObj<T>& entry) {
    if (!data.emplace(key, entry).second) throw std::invalid_argument(tableName + " already holds " + key);
  }
  /// Null when the key is absent.
  DBObj<T>* Entry(const std::string& key) {
    const auto found = data.find(key);
    return found == data.end() ? nullptr : &found->second;
  }
  static std::optional<T> GetFromJson(std::string_view json) { return FromJson<T>(json); }

  void ApplyRemoteChanges() {
    const std::lock_guard lock(applyChangeLock);
    if (!areChangesPending) return;
    for (const std::string& key : deletedEntries) data.erase(key);
    for (const auto& [key, record] : newData) data[key].data = record;
    areChangesPending = false;
  }
  void DiscardRemoteChanges() { areChangesPending = false; }
};

}  // namespace mindloft
