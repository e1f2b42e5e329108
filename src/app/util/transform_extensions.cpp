/*
 * Searches node subtrees by tag, places and sizes interface rectangles, and measures an
 * orthographic camera's view. The corner setters move a rectangle by way of its pivot. The edge
 * setters work on offsets from the anchors, so moving one edge rewrites size delta and anchored
 * position together.
 */
#include "app/util/transform_extensions.h"

#include "engine/host.h"
#include "engine/render/camera.h"

namespace mindloft {

namespace TransformExtensions {

std::vector<Ref<Node>> FindObjectsWithTag(Node& parent, std::string_view tag) {
  std::vector<Ref<Node>> found;
  const auto collect = [&](Node& node) {
    // The parent is left out even if it has the tag itself.
    if (&node != &parent && node.HasTag(tag)) found.push_back(node);
  };
  parent.Walk(collect, Search::All);
  return found;
}

Ref<Node> FindObjectWithTag(Node& parent, std::string_view tag) {
  const std::vector<Ref<Node>> found = FindObjectsWithTag(parent, tag);
  return found.empty() ? nullptr : found.front();
}

}  // namespace TransformExtensions

namespace RectTransformExtensions {
namespace {

/// `corner` is given in fractions of the rectangle.
void PlaceCorner(Node& node, Vec2 corner, Vec2 position) {
  // For a size of (100, 40), a centred pivot and the corner (0, 1), the pivot lands (50, -20) from
  // the wanted position.
  node.SetLocalPosition(position + (node.Pivot() - corner) * node.Size());
}

/// The offsets of the lower left and upper right corners from their anchors.
Rect Offsets(const Node& node) {
  const Vec2 min = node.AnchoredPosition() - node.SizeDelta() * node.Pivot();
  return {min, min + node.SizeDelta()};
}

// The opposite corner keeps its offset. With x offsets 10 and 110 and a pivot of 0.5, a new
// minimum of 30 gives a size delta of 80 and an anchored x of 70.
void SetOffset(Node& node, Vec2 Rect::*corner, int axis, float offset) {
  Rect offsets = Offsets(node);
  (offsets.*corner)[axis] = offset;
  node.SetSizeDelta(offsets.Size());
  node.SetAnchoredPosition(offsets.min + offsets.Size() * node.Pivot());
}

}  // namespace

void SetDefaultScale(Node& node) { node.SetLocalScale(1); }

void SetPivotAndAnchors(Node& node, Vec2 fraction) {
  node.SetPivot(fraction);
  node.SetAnchors(fraction, fraction);
}

Vec2 GetSize(const Node& node) { return node.Size(); }
float GetWidth(const Node& node) { return node.Size().x; }
float GetHeight(const Node& node) { return node.Size().y; }

void SetLocalPosition(Node& node, Vec2 position) { node.SetLocalPosition(position); }
void SetLeftBottomPosition(Node& node, Vec2 position) { PlaceCorner(node, {0, 0}, position); }
void SetLeftTopPosition(Node& node, Vec2 position) { PlaceCorner(node, {0, 1}, position); }
void SetRightBottomPosition(Node& node, Vec2 position) { PlaceCorner(node, {1, 0}, position); }
void SetRightTopPosition(Node& node, Vec2 position) { PlaceCorner(node, {1, 1}, position); }

void SetSizeDelta(Node& node, Vec2 size) { node.SetSize(size); }
void SetWidth(Node& node, float width) { node.SetSize({width, GetHeight(node)}); }
void SetHeight(Node& node, float height) { node.SetSize({GetWidth(node), height}); }

void SetLeft(Node& node, float left) { SetOffset(node, &Rect::min, 0, left); }
// Offsets grow to the right and upwards, so an inset from the right or top is negative: 20 becomes
// -20.
void SetRight(Node& node, float right) { SetOffset(node, &Rect::max, 0, -right); }
void SetTop(Node& node, float top) { SetOffset(node, &Rect::max, 1, -top); }
void SetBottom(Node& node, float bottom) { SetOffset(node, &Rect::min, 1, bottom); }

}  // namespace RectTransformExtensions

CameraExtensions::Bounds CameraExtensions::OrthographicBounds(const Camera& camera) {
  const Vec2 screen = Host::Current().ScreenSize();
  // The orthographic size is half the view's height: 5 on a 1920 by 1080 screen gives 10 high and
  // about 17.8 wide.
  const float height = 2 * camera.orthographicSize;
  return {camera.Owner().Position(), {screen.x / screen.y * height, height, 0}};
}

}  // namespace mindloft
