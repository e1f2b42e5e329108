#pragma once

#include <string_view>
#include <vector>

#include "engine/content/reflect.h"

// Lists of what was expected, for `Data::FailUnknown`.
namespace mindloft {

template <class Named>
std::vector<std::string_view> NamesOf(const Named& items) {
  std::vector<std::string_view> names;
  for (const auto& item : items) names.push_back(item.name);
  return names;
}

inline std::vector<std::string_view> KeysOf(const Data& map) {
  std::vector<std::string_view> keys;
  for (const Data::Entry& entry : map.Entries()) keys.push_back(entry.key);
  return keys;
}

/// Adds the names of a class's fields or handlers, inherited ones included.
template <class Info>
void AddMemberNames(const TypeInfo& type, std::vector<Info> Members::*members,
                    std::vector<std::string_view>& names) {
  for (const Info& member : type.*members) names.push_back(member.name);
  if (type.base) AddMemberNames(*type.base, members, names);
}

}  // namespace mindloft
