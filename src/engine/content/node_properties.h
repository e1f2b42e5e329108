#pragma once

#include <span>
#include <string_view>

namespace mindloft {

class Binder;
class Data;

/// A key that a template sets on the node itself, which is the binder's.
struct NodeProperty {
  std::string_view name;
  void (*apply)(const Data& data, Binder& binder);
};

/// In the order in which they have to be applied.
std::span<const NodeProperty> NodeProperties();

}  // namespace mindloft
