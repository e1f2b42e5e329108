#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace mindloft {

class Camera;

namespace TransformExtensions {

/// The descendants with that tag, active or not, depth first.
std::vector<Ref<Node>> FindObjectsWithTag(Node& parent, std::string_view tag);
/// The first of them, or empty.
Ref<Node> FindObjectWithTag(Node& parent, std::string_view tag);

}  // namespace TransformExtensions

namespace RectTransformExtensions {

void SetDefaultScale(Node& node);
void SetPivotAndAnchors(Node& node, Vec2 fraction);
Vec2 GetSize(const Node& node);
float GetWidth(const Node& node);
float GetHeight(const Node& node);

// These put the pivot or a corner at a local position.
void SetLocalPosition(Node& node, Vec2 position);
void SetLeftBottomPosition(Node& node, Vec2 position);
void SetLeftTopPosition(Node& node, Vec2 position);
void SetRightBottomPosition(Node& node, Vec2 position);
void SetRightTopPosition(Node& node, Vec2 position);

// These resize the rectangle around its pivot.
void SetSizeDelta(Node& node, Vec2 size);
void SetWidth(Node& node, float width);
void SetHeight(Node& node, float height);

// These move one edge to a distance inside its anchor.
void SetLeft(Node& node, float left);
void SetRight(Node& node, float right);
void SetTop(Node& node, float top);
void SetBottom(Node& node, float bottom);

}  // namespace RectTransformExtensions

namespace CameraExtensions {

struct Bounds {
  Vec3 center{0}, size{0};
};

/// The part of the world that an orthographic camera shows on the screen.
Bounds OrthographicBounds(const Camera& camera);

}  // namespace CameraExtensions
}  // namespace mindloft
