#pragma once

#include <string_view>

namespace mindloft {

struct ComponentPlan;

/// What the content build holds a component's bound values to, once every field of its template has been read:
/// a component that cannot work with what it was given says so here, and the build names the file and line.
class FieldCheck {
 public:
  explicit FieldCheck(const ComponentPlan& plan) : m_plan(plan) {}

  /// Unless `holds`, fails at the place of `field`, or where the component is named when the template leaves
  /// that field at its default: "Level13CellManager.answers: needs one for each step".
  void Require(bool holds, std::string_view field, std::string_view problem) const;

 private:
  const ComponentPlan& m_plan;
};

}  // namespace mindloft
