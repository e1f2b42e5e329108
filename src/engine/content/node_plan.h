#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/data.h"

namespace mindloft {

struct TypeInfo;

struct ComponentPlan {
  /// The class's name, followed by "#2" for a second component of that class.
  std::string name;
  const TypeInfo* type = nullptr;
  std::vector<Data::Entry> fields;
  /// Where the template last named the component, for mistakes in fields that it left at their defaults.
  Data place;
};

/// One node of a template with its parts, parameters and shorthands worked out. Private to the engine.
struct NodePlan {
  std::string name;
  /// The node's own keys, such as "at" and "tag".
  std::vector<Data::Entry> properties;
  std::vector<ComponentPlan> components;
  std::vector<std::shared_ptr<NodePlan>> children;
};

/// Throws a `ContentError` for an unknown part, class or field.
std::shared_ptr<NodePlan> PlanNode(const Data& data);

}  // namespace mindloft
