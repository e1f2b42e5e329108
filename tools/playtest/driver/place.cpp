/*
 * Finds the spot on the screen that a script means, and judges whether a player could touch it. A
 * path leads to an active node, whose middle is projected through its canvas or the cameras, and
 * through mirror panels if need be, to pixels with y up. A `Place` keeps the node and projects it
 * afresh at each `Position`, so it follows movement until it is detached. The choice between nodes
 * of the same name rests on the same projection and on the input system's hit test.
 */
#include "playtest/driver/place.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "play/base_cell_manager.h"
#include "playtest/driver/playtest.h"

namespace mindloft {
namespace {

/// How many mirror panels within mirror panels are looked through.
constexpr int MaxMirrors = 2;
constexpr float FingertipRadius = 60;

// Declared early because it and `ProjectThrough` call each other, once more for each mirror
// passed; `mirrors` counts those.
std::optional<Vec2> Project(const Node& node, Vec3 world, int mirrors = 0);

// A camera without a target texture gives screen pixels at once. For one with a texture, the point
// is moved onto the image that shows the texture, and that point is projected in turn.
std::optional<Vec2> ProjectThrough(const Camera& camera, Vec3 world, int mirrors) {
  const Vec3 seen = camera.WorldToViewport(world);
  // Behind a perspective camera, the division by depth would still give a spot that looks valid.
  if (seen.z < 0 && !camera.orthographic) return std::nullopt;
  if (!camera.targetTexture) return Vec2(seen) * camera.PixelSize();
  // Ends the recursion, which would have no end if a camera saw the very panel that shows its
  // picture.
  if (mirrors == MaxMirrors) return std::nullopt;
  for (const Ref<RawImage>& mirror : Scene::FindAllOfType<RawImage>()) {
    if (!mirror->IsRunning() || mirror->renderTexture != camera.targetTexture) continue;
    const Node& panel = mirror->Owner();
    const Rect rect = panel.LocalRect();
    // `seen` runs from 0 to 1 across the panel: in a rectangle from (-100, -50) to (100, 50),
    // (0.75, 0.5) is the local point (50, 0).
    return Project(panel, panel.ToWorld(Vec3(rect.min + rect.Size() * Vec2(seen), 0)), mirrors + 1);
  }
  return std::nullopt;
}

// From C in A/B/C to D in A/D it takes 2 steps, by way of B to A. With no common ancestor it
// counts all the way up past the root.
int StepsToCommonAncestor(const Node& from, const Node& other) {
  int steps = 0;
  for (const Node* above = &from; above && !other.IsInside(*above); above = above->Parent().Get()) ++steps;
  return steps;
}

/// Where a point in the world of `node` shows on the screen.
std::optional<Vec2> Project(const Node& node, Vec3 world, int mirrors) {
  // A canvas outside world mode has one view camera at most, so there is nothing to choose;
  // without a camera, its world units are already pixels.
  if (const Ref<Canvas> canvas = Canvas::Of(node); canvas && canvas->Root().mode != CanvasMode::World) {
    const Ref<Camera> camera = canvas->ViewCamera();
    return camera ? ProjectThrough(*camera, world, mirrors) : Vec2(world);
  }
  std::optional<Vec2> best;
  // Compared from left to right: a camera that draws the node's layer, then the one nearest in the
  // tree, then one that has the point on the screen, then the greater depth. The steps are negated
  // so that fewer rank higher. A camera that misses the layer only ranks lower and can still be
  // chosen.
  std::tuple<bool, int, bool, float> bestRank;
  for (const Ref<Camera>& camera : Scene::FindAllOfType<Camera>()) {
    const std::optional<Vec2> seen =
        camera->IsRunning() ? ProjectThrough(*camera, world, mirrors) : std::nullopt;
    if (!seen) continue;
    const std::tuple rank(camera->cullingMask.Has(node.Layer()),
                          -StepsToCommonAncestor(node, camera->Owner()), IsOnScreen(*seen), camera->depth);
    // The first projection is taken whatever its rank, since the initial rank with its 0 steps
    // could beat a real one with -3.
    if (!best || rank > bestRank) std::tie(best, bestRank) = std::tie(seen, rank);
  }
  return best;
}

std::optional<Vec2> ProjectMiddle(const Node& node, Vec2 offset = Vec2(0)) {
  const Ref<Node> parent = node.Parent();
  // The offset is in the parent's units. With a w of 0 the matrix turns and scales it but does not
  // move it: under a parent scaled by 2, (10, 0) shifts by 20.
  const Vec3 shift = parent ? parent->WorldMatrix() * Vec4(offset, 0, 0) : Vec4(offset, 0, 0);
  return Project(node, node.ToWorld(Vec3(node.LocalRect().Center(), 0)) + shift);
}

// Matches the path from its last part upwards. Other nodes may lie between the parts, so
// "Door/Knob" also finds a Knob in a Panel in a Door.
bool Matches(const Node& node, std::string_view path) {
  const size_t slash = path.rfind('/');
  // Without a slash, `npos + 1` wraps round to 0 and the whole path is compared.
  if (node.Name() != path.substr(slash + 1)) return false;
  if (slash == path.npos) return true;
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
    if (Matches(*above, path.substr(0, slash))) return true;
  }
  return false;
}

std::vector<Node*> AllMatches(std::string_view path, Search search) {
  std::vector<Node*> matches;
  Scene::Top().Walk(
      [&](Node& node) {
        if (Matches(node, path)) matches.push_back(&node);
      },
      search);
  return matches;
}

/// "X,Y", each with an optional sign.
std::optional<Vec2> ParsePair(std::string_view text) {
  Vec2 pair;
  const size_t comma = text.find(',');
  if (comma == text.npos) return std::nullopt;
  for (const int axis : {0, 1}) {
    std::string_view number = axis == 0 ? text.substr(0, comma) : text.substr(comma + 1);
    // `from_chars` accepts a leading minus but no plus.
    if (number.starts_with('+')) number.remove_prefix(1);
    const auto [end, error] = std::from_chars(number.begin(), number.end(), pair[axis]);
    // The number must fill its whole part, so that a name with a comma in it is not taken for a
    // position.
    if (error != std::errc() || end != number.end()) return std::nullopt;
  }
  return pair;
}

/// The path and the offset of "Name", "Name+X,Y" or "Name-X,Y".
std::pair<std::string_view, Vec2> SplitOffset(std::string_view text) {
  // Names may hold signs themselves, so each sign is tried in turn: "Box-2+10,5" fails at
  // "-2+10,5" and splits at "+10,5" into "Box-2" and (10, 5).
  for (size_t sign = text.find_first_of("+-"); sign != text.npos; sign = text.find_first_of("+-", sign + 1)) {
    if (const auto offset = ParsePair(text.substr(sign))) return {text.substr(0, sign), *offset};
  }
  return {text, Vec2(0)};
}

bool IsShown(const Node& node) {
  const std::optional<Vec2> middle = ProjectMiddle(node);
  return middle && IsOnScreen(*middle);
}

bool IsInLevel(const Node& node) { return static_cast<bool>(node.GetInParents<BaseCellManager>()); }

/// Sorts nodes from back to front.
std::vector<int> DrawingPlace(Node& node) {
  // Builds the index of the nearest listed canvas, followed by the sibling indexes down to the
  // node. Lists compare item by item, so {1, 2, 0} lies behind {1, 3} and in front of its own
  // parent {1, 2}.
  const std::vector<Ref<Canvas>> canvases = Canvas::InDrawingOrder();
  std::vector<int> place;
  for (Ref<Node> above = node; above; above = above->Parent()) {
    const auto canvas = std::ranges::find(canvases, above->Get<Canvas>());
    if (canvas != canvases.end()) {
      place.insert(place.begin(), static_cast<int>(canvas - canvases.begin()));
      return place;
    }
    place.insert(place.begin(), above->SiblingIndex());
  }
  return {};
}

}  // namespace

bool IsOnScreen(Vec2 position) { return Rect{{0, 0}, Host::Current().ScreenSize()}.Contains(position); }

bool IsTouchable(Node& node) {
  if (!IsShown(node)) return false;
  const Ref<Node> hit = Input::HitTest(*ProjectMiddle(node));
  // A hit on a child, such as the label of a button, counts as a hit on the node.
  if (hit && hit->IsInside(node)) return true;
  // A node that handles touches itself had to be the one hit. One without a handler need only be
  // uncovered: nothing hit, an ancestor hit, or something drawn behind it.
  if (node.Get<PointerHandler>()) return false;
  if (!hit || node.IsInside(*hit)) return true;
  // What a camera shows is touched through the level's own panel.
  return Canvas::Of(node) ? DrawingPlace(*hit) < DrawingPlace(node) : IsInLevel(*hit);
}

Ref<Node> FindForPlayer(std::string_view path) {
  const std::vector<Node*> matches = AllMatches(path, Search::ActiveOnly);
  if (matches.empty()) return {};
  // The tuples compare in order, so being in the level outweighs being touchable. Among equals the
  // first one walked wins. `max` needs at least one match, hence the return above.
  return std::ranges::max(matches, {}, [](Node* node) {
    return std::tuple(IsInLevel(*node), IsTouchable(*node), IsShown(*node));
  });
}

std::optional<Place> Place::At(Node& node, Vec2 offset) {
  const std::optional<Vec2> position = ProjectMiddle(node, offset);
  if (!position) return std::nullopt;
  Place place;
  place.m_node = node;
  place.m_offset = offset;
  place.m_position = *position;
  return place;
}

std::optional<Place> Place::Of(Node& node) { return At(node, Vec2(0)); }

std::optional<Place> Place::TryParse(std::string_view text) {
  // Tried before names, so "100,200" is always a pixel. Such a place has no node and never moves
  // by itself.
  if (const std::optional<Vec2> pixel = ParsePair(text)) {
    Place place;
    place.m_position = {pixel->x, Host::Current().ScreenSize().y - pixel->y};
    return place;
  }
  const auto [path, offset] = SplitOffset(text);
  const Ref<Node> node = FindForPlayer(path);
  return node ? At(*node, offset) : std::nullopt;
}

Place Place::Parse(std::string_view text) {
  if (const std::optional<Place> place = TryParse(text)) return *place;
  // Only the failure is sorted out here: an active match that cannot be projected, no match even
  // among inactive nodes, or inactive matches only.
  const std::string_view path = SplitOffset(text).first;
  if (FindForPlayer(path)) throw StepError(fmt::format("no camera shows '{}'", path));
  if (AllMatches(path, Search::All).empty()) throw StepError(fmt::format("nothing is named '{}'", path));
  throw StepError(fmt::format("'{}' is not active", path));
}

Vec2 Place::Position() {
  // While the node is inactive or no camera shows it, the last known position stands.
  if (m_node && m_node->IsActive()) m_position = ProjectMiddle(*m_node, m_offset).value_or(m_position);
  return m_position;
}

Place Place::Shifted(Vec2 offset) const {
  Place shifted = *this;
  // A bare place takes the offset in pixels. One with a node counts it in the parent's units, and
  // its next `Position` replaces the sum below while the node can be seen.
  shifted.m_offset += offset;
  shifted.m_position += offset;
  return shifted;
}

float Place::Radius() const {
  if (!m_node) return 0;
  const Rect rect = m_node->LocalRect();
  const auto onScreen = [&](Vec2 local) {
    return Project(*m_node, m_node->ToWorld(Vec3(local, 0))).value_or(m_position);
  };
  // Measured between projected corners, so scale, rotation and camera all count: sides of 200 and
  // 80 pixels give 40.
  const Vec2 corner = onScreen(rect.min);
  return std::min(glm::distance(corner, onScreen({rect.max.x, rect.min.y})),
                  glm::distance(corner, onScreen({rect.min.x, rect.max.y}))) /
         2;
}

void Place::DetachFrom(const Place& held) {
  // Either one may contain the other, since moving the outer node carries the inner one along.
  if (m_node && held.m_node && (m_node->IsInside(*held.m_node) || held.m_node->IsInside(*m_node)))
    m_node = {};
}

void Place::DetachIfUnder(Vec2 finger) {
  if (!m_node) return;
  // Small objects get the reach of a fingertip: with a radius of 20, a finger 50 pixels away still
  // detaches the place.
  const float reach = std::max(Radius(), FingertipRadius);
  if (glm::distance(finger, ProjectMiddle(*m_node).value_or(m_position)) <= reach) m_node = {};
}

}  // namespace mindloft
