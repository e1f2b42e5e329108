#pragma once

#include "engine/ui/graphic.h"

namespace mindloft {

enum class JoinType { Bevel, Miter };
ENUM_NAMES(JoinType, Bevel, Miter)

/// A thick line through points that are added one by one. All measures are in its node's local units.
class AdditiveUILineRenderer : public Graphic {
  COMPONENT(AdditiveUILineRenderer, Graphic)
  FIELDS(sprite, slice, m_points, lineThickness, relativeSize, lineList, lineCaps, LineJoins)

 public:
  /// Its left and right margins, given as for an `Image`, are the caps; what lies between fills each segment.
  Sprite sprite;
  Vec4 slice{0};
  float lineThickness = 40;
  /// The points are fractions of the node's rectangle.
  bool relativeSize = false;
  /// The points are separate pairs rather than one path.
  bool lineList = false;
  bool lineCaps = false;
  /// The way from point to point since the last reset.
  float DrawingLength = 0;
  JoinType LineJoins = JoinType::Bevel;

  std::span<const Vec2> Points() const { return m_points; }
  void ResetPoints();
  void AddNewPoint(Vec2 aNewPoint);

  /// The line is longer than that distance, and its ends are no farther apart.
  bool IsLineFormsCircle(float maxDistanceOfFinishingPoints) const;
  /// The mean of the points, and their mean distance from a centre. Both are zero for an empty line.
  Vec2 GetCenterOfPoints() const;
  float GetRadius(Vec2 centerPosition) const;

  /// A line too long to draw is dropped.
  void BuildMesh(MeshBuffer& mesh) override;

 private:
  std::vector<Vec2> m_points;
};

}  // namespace mindloft
