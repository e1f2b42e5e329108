/*
 * Looks a failing field up among the entries its plan collected, which gives the error its file
 * and line, and otherwise uses the component's own place.
 */
#include "engine/content/field_check.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/node_plan.h"

namespace mindloft {

void FieldCheck::Require(bool holds, std::string_view field, std::string_view problem) const {
  if (holds) return;
  const auto given = std::ranges::find(m_plan.fields, field, &Data::Entry::key);
  const Data& place = given != m_plan.fields.end() ? given->value : m_plan.place;
  place.Fail(fmt::format("{}.{}: {}", m_plan.name, field, problem));
}

}  // namespace mindloft
