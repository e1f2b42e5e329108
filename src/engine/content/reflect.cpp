/*
 * Keeps the component types by class name and finds their fields and handlers by name. `REGISTER`
 * publishes each type during static initialization, and later lookups go through the same map. It
 * holds pointers and name views, so a published `TypeInfo` has to outlive it.
 */
#include "engine/content/reflect.h"

#include <algorithm>
#include <map>

#include "engine/content/names_of.h"

namespace mindloft {
namespace {

/// Filled before `main`, and never changed after.
std::map<std::string_view, const TypeInfo*>& PublishedTypes() {
  // Built on first use, because the initializers of different .cpp files run in no fixed order.
  static std::map<std::string_view, const TypeInfo*> types;
  return types;
}

template <class Info>
const Info* FindNamed(const std::vector<Info>& infos, std::string_view name) {
  const auto found = std::ranges::find(infos, name, &Info::name);
  return found == infos.end() ? nullptr : &*found;
}

}  // namespace

void Members::AddField(std::string_view name, decltype(FieldInfo::read) read) {
  if (name.starts_with("m_")) name.remove_prefix(2);
  fields.push_back({name, read});
}

void Members::AddHandler(HandlerInfo handler) { handlers.push_back(std::move(handler)); }

void Members::ReadRecord(const Data& data, void* record, Binder& binder) const {
  for (const auto& [key, value] : data.Entries()) {
    // An unknown key fails even when its value is null. A null for a known field keeps what the
    // record already holds.
    const FieldInfo* field = FindNamed(fields, key);
    if (!field) value.FailUnknown("field", key, NamesOf(fields));
    if (!value.IsNull()) field->read(record, value, binder);
  }
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  const FieldInfo* own = FindNamed(fields, fieldName);
  // A class's own field hides one of the same name in its bases.
  return own || !base ? own : base->FindField(fieldName);
}

const HandlerInfo* TypeInfo::FindHandler(std::string_view handlerName) const {
  const HandlerInfo* own = FindNamed(handlers, handlerName);
  return own || !base ? own : base->FindHandler(handlerName);
}

const TypeInfo* TypeInfo::Find(std::string_view className) {
  const auto found = PublishedTypes().find(className);
  return found == PublishedTypes().end() ? nullptr : found->second;
}

std::vector<std::string_view> TypeInfo::AllNames() {
  std::vector<std::string_view> names;
  for (const auto& [name, type] : PublishedTypes()) names.push_back(name);
  return names;
}

// For a duplicate name the first type stays and the result is false.
bool TypeInfo::Publish(const TypeInfo& type) { return PublishedTypes().emplace(type.name, &type).second; }

}  // namespace mindloft
