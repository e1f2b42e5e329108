/*
 * Applies the keys that a template writes on a node itself. A table pairs each key with a function
 * that reads the value and hands it to setters of `binder.Self()`. The functions share no state
 * except the node: "stretch" starts from the anchors that "anchor" may have set before it.
 */
#include "engine/content/node_properties.h"

#include "engine/content/library.h"
#include "engine/content/names_of.h"
#include "engine/scene/node.h"

namespace mindloft {
namespace {

Vec2 ReadFraction(const Data& data, Binder& binder) {
  struct Named {
    std::string_view name;
    Vec2 point;
  };
  // Fractions count from the bottom left, so "top" is (0.5, 1).
  static const Named places[] = {
      {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
      {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
  };
  if (data.IsList()) return ReadAs<Vec2>(data, binder);
  for (const Named& place : places) {
    if (place.name == data.Text()) return place.point;
  }
  data.FailUnknown("place", data.Text(), NamesOf(places));
}

void ApplyLayer(const Data& data, Binder& binder) {
  const Data layers = Library::Current().Settings()["layers"];
  // Digits alone make a number, so "3" is used directly, even if a layer has that name. "-1" is
  // looked up as a name because of its sign.
  const bool isNumber = data.Text().find_first_not_of("0123456789") == std::string::npos;
  if (!isNumber && !layers.Has(data.Text())) data.FailUnknown("layer", data.Text(), KeysOf(layers));
  const int layer = (isNumber ? data : layers[data.Text()]).Integer();
  if (layer > 31) data.Fail("expected a layer from 0 to 31");
  binder.Self().SetLayer(layer);
}

void ApplyAnchor(const Data& data, Binder& binder) {
  const Vec2 anchor = ReadFraction(data, binder);
  binder.Self().SetAnchors(anchor, anchor);
}

void ApplyStretch(const Data& data, Binder& binder) {
  const std::string& axes = data.Text();
  const std::vector<std::string_view> choices{"x", "y", "both", "none"};
  if (!std::ranges::count(choices, axes)) data.FailUnknown("stretch", axes, choices);
  Node& node = binder.Self();
  Vec2 min = node.AnchorMin(), max = node.AnchorMax();
  // The axis numbers index `choices`, so "x" and "y" have to stay first there. With both anchors
  // at "top", (0.5, 1), "x" gives (0, 1) and (1, 1); "none" writes the anchors back unchanged.
  for (const int axis : {0, 1}) {
    if (axes != choices[axis] && axes != "both") continue;
    min[axis] = 0;
    max[axis] = 1;
  }
  node.SetAnchors(min, max);
}

void ApplyAt(const Data& data, Binder& binder) {
  const Vec3 at = ReadAs<Vec3>(data, binder);
  binder.Self().SetLocalPosition(at);
  binder.Self().SetAnchoredPosition(at);
}

void ApplyScale(const Data& data, Binder& binder) {
  // Starts at one, so a component that `Read` leaves alone keeps its size.
  Vec3 scale(1);
  Read(data, scale, binder);
  binder.Self().SetLocalScale(scale);
}

// "anchor" has to precede "stretch": it moves both anchors to one point, which would undo the
// stretching.
constexpr NodeProperty Properties[] = {
    {"tag", [](const Data& d, Binder& b) { b.Self().SetTag(d.Text()); }},
    {"layer", ApplyLayer},
    {"active", [](const Data& d, Binder& b) { b.Self().SetActive(d.Bool()); }},
    {"opacity", [](const Data& d, Binder& b) { b.Self().SetOpacity(d.Number()); }},
    {"anchor", ApplyAnchor},
    {"stretch", ApplyStretch},
    {"pivot", [](const Data& d, Binder& b) { b.Self().SetPivot(ReadFraction(d, b)); }},
    {"size", [](const Data& d, Binder& b) { b.Self().SetSizeDelta(ReadAs<Vec2>(d, b)); }},
    {"at", ApplyAt},
    {"scale", ApplyScale},
    {"angle", [](const Data& d, Binder& b) { b.Self().SetAngle(d.Number()); }},
    {"euler", [](const Data& d, Binder& b) { b.Self().SetLocalRotation(FromEuler(ReadAs<Vec3>(d, b))); }},
};

}  // namespace

std::span<const NodeProperty> NodeProperties() { return Properties; }

}  // namespace mindloft
