/*
 * Finds the node that a screen position touches, and decides whether a finger reaches a node or is
 * covered. HitTestWithout goes through the canvases from front to back, and Topmost searches the
 * last children first and a parent after its children, so the first hit is the one drawn on top.
 * Finger::Reaches puts the start node and the asked node in that same drawing order by comparing
 * their DrawingRank.
 */
#include "engine/input/hit_test.h"

#include <algorithm>
#include <ranges>

#include "engine/input/drag.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/window.h"

namespace mindloft {
namespace {

template <class T, class Test>
bool HasRunning(const Node& node, Test test) {
  return std::ranges::any_of(node.Components(), [&](const auto& component) {
    const T* match = dynamic_cast<const T*>(component.get());
    return match && match->IsRunning() && test(*match);
  });
}

template <class T>
bool HasRunning(const Node& node) {
  return HasRunning<T>(node, [](const T&) { return true; });
}

bool HasArea(const Node& node) {
  const Vec2 size = node.Size() * Vec2(node.WorldScale());
  return size.x != 0 && size.y != 0;
}

bool RectHolds(const Node& node, Vec3 point) {
  return HasArea(node) && node.LocalRect().Contains(node.ToLocal(point));
}

bool ShowsGraphicAt(const Node& node, Vec3 point) {
  if (!node.IsActive() || node.Opacity() <= 0) return false;
  if (HasRunning<Graphic>(node) && RectHolds(node, point)) return true;
  return std::ranges::any_of(node.ChildList(),
                             [&](const auto& child) { return ShowsGraphicAt(*child, point); });
}

// A node without an area, such as a plain group, is held wherever a visible graphic at or below it
// is.
bool Holds(const Node& node, Vec3 point) {
  return HasArea(node) ? RectHolds(node, point) : ShowsGraphicAt(node, point);
}

bool TakesTouches(const Node& node) {
  return HasRunning<PointerHandler>(node,
                                    [](const PointerHandler& handler) { return handler.TakesTouches(); }) ||
         HasRunning<Graphic>(node, [](const Graphic& graphic) { return graphic.raycastTarget; });
}

Node* Topmost(Node& node, Vec3 point, const Node* ignored) {
  if (&node == ignored || !node.IsActive() || node.Opacity() <= 0) return nullptr;
  // A mask hides its children outside its rectangle, but the node itself is still tested below.
  if (!HasRunning<Mask>(node) || RectHolds(node, point)) {
    for (const auto& child : node.ChildList() | std::views::reverse) {
      const Ref<Canvas> nested = child->Get<Canvas>();
      // A canvas that sorts by itself has a depth that its place in this tree does not tell, so it
      // is left out here.
      if (nested && (!nested->IsRunning() || nested->SortsByItself())) continue;
      if (Node* hit = Topmost(*child, point, ignored)) return hit;
    }
  }
  return TakesTouches(node) && Holds(node, point) ? &node : nullptr;
}

// Looks upwards too, because Topmost starts at the canvas and would miss a faded node above it.
bool IsFadedOut(Ref<Node> node) { return node && (node->Opacity() <= 0 || IsFadedOut(node->Parent())); }

/// Sorts like the drawing order: the canvas's place, then the path down the tree. Empty for a node that no
/// canvas draws.
std::vector<int> DrawingRank(const Node& node, const std::vector<Ref<Canvas>>& canvases) {
  // For example, the fourth child of the first child of the second canvas gets {1, 0, 3}.
  const Ref<Canvas> canvas = node.Get<Canvas>();
  if (const auto place = std::ranges::find(canvases, canvas); place != canvases.end()) {
    return {static_cast<int>(place - canvases.begin())};
  }
  if (!node.Parent()) return {};
  std::vector<int> rank = DrawingRank(*node.Parent(), canvases);
  if (!rank.empty()) rank.push_back(node.SiblingIndex());
  return rank;
}

}  // namespace

// Returns a list of its own, so a caller can go on through it while a handler changes the node's
// components.
std::vector<Ref<PointerHandler>> PointerHandlersOf(const Node& node) {
  std::vector<Ref<PointerHandler>> handlers;
  for (const auto& component : node.Components()) {
    auto* handler = dynamic_cast<PointerHandler*>(component.get());
    if (handler && handler->IsRunning()) handlers.push_back(handler);
  }
  return handlers;
}

Node* ClosedWindowAround(Node& node) {
  Node* outermost = nullptr;
  for (Ref<Node> at = node; at; at = at->Parent()) {
    // Goes on to the root and overwrites what it found, so the outermost one wins.
    if (HasRunning<Window>(*at, [](const Window& window) { return !window.IsOn(); })) outermost = at.Get();
  }
  return outermost;
}

Ref<Node> HitTestWithout(Vec2 screenPosition, const Node* ignored) {
  const std::vector<Ref<Canvas>> canvases = Canvas::InDrawingOrder();
  for (const Ref<Canvas>& canvas : canvases | std::views::reverse) {
    if (IsFadedOut(canvas->Owner())) continue;
    if (Node* hit = Topmost(canvas->Owner(), canvas->ScreenToWorld(screenPosition), ignored)) {
      // A closing window still blocks what lies behind it, but nothing in it reacts: the hit
      // becomes the window, and `Tell` passes nothing to a node in a closed window.
      Node* closing = ClosedWindowAround(*hit);
      return closing ? closing : hit;
    }
  }
  return {};
}

Vec2 ScreenToLocal(const Node& node, Vec2 screenPosition) {
  return Canvas::Of(node)->ScreenToLocal(node, screenPosition);
}

Ref<Node> Input::HitTest(Vec2 screenPosition) { return HitTestWithout(screenPosition, nullptr); }

bool Input::IsWithin(const Node& node, Vec2 screenPosition) {
  const Ref<Canvas> canvas = Canvas::Of(node);
  return canvas && Holds(node, canvas->ScreenToWorld(screenPosition));
}

bool Finger::Reaches(const Node& node) const {
  if (!beganOverInterface) return true;
  // It did begin on a node, but that node is gone, so there is nothing left to compare.
  if (!startNode) return false;
  const Ref<DragArea> area = node.GetInParents<DragArea>();
  if (startNode->IsInside(area ? area->Owner() : node)) return true;
  const std::vector<Ref<Canvas>> canvases = Canvas::InDrawingOrder();
  const std::vector<int> touched = DrawingRank(*startNode, canvases);
  // What is drawn before `node` does not cover it. {0, 2} comes before {0, 2, 1}, so a touch on an
  // ancestor reaches its descendants; one on {0, 3} does not reach {0, 2, 1}. A node without a
  // rank is not reached.
  return !touched.empty() && std::ranges::lexicographical_compare(touched, DrawingRank(node, canvases));
}

bool Finger::BeganWithin(const Node& node) const {
  // The start is tested against where the node is now, not where it was when the finger came down.
  return Input::IsWithin(node, startPosition) && Reaches(node);
}

}  // namespace mindloft
