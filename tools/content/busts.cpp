// Faces of a trade in the picture set come with their own shoulders; on a body they make a second torso.

#include "content/busts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/content/library.h"
#include "engine/content/node_plan.h"

namespace mindloft {
namespace {

/// The trades whose every face is a bust, as `man-cook`, `woman-cook` or plain `cook`, in any skin tone.
constexpr std::array<std::string_view, 8> bustTrades = {
    "astronaut", "construction-worker", "cook", "guard", "health-worker", "mage", "police-officer", "vampire"};

bool IsBust(std::string_view picture) {
  for (const std::string_view who : {"man-", "woman-", "person-"}) {
    if (picture.starts_with(who)) picture.remove_prefix(who.size());
  }
  for (const std::string_view tone : {"-medium-light", "-medium-dark", "-medium", "-light", "-dark"}) {
    if (picture.ends_with(tone)) picture.remove_suffix(tone.size());
  }
  return std::ranges::find(bustTrades, picture) != bustTrades.end();
}

/// The picture that a node shows, or null.
Data PictureOf(const NodePlan& plan) {
  const auto image = std::ranges::find(plan.components, "Image", &ComponentPlan::name);
  if (image == plan.components.end()) return {};
  const auto sprite = std::ranges::find(image->fields, "sprite", &Data::Entry::key);
  return sprite == image->fields.end() ? Data() : sprite->value;
}

const NodePlan* Child(const NodePlan& plan, std::string_view name) {
  const auto found = std::ranges::find(plan.children, name, [](const auto& child) { return child->name; });
  return found == plan.children.end() ? nullptr : found->get();
}

void Check(const NodePlan& plan) {
  const NodePlan *body = Child(plan, "Body"), *face = Child(plan, "Face");
  if (body && face) {
    const Data picture = PictureOf(*face);
    if (picture.IsScalar() && IsBust(picture.Text())) {
      picture.Fail(fmt::format("'{}' is a bust with shoulders of its own and cannot stand on a body: use a plain "
                               "face with the trade's hat",
                               picture.Text()));
    }
  }
  for (const auto& child : plan.children) Check(*child);
}

}  // namespace

void CheckNoBustOnABody(const std::string& key) { Check(*Library::Current().Plan(key)); }

}  // namespace mindloft
