#pragma once

#include <span>

#include "engine/scene/component.h"

namespace mindloft {

/// Inner margins. As a field: one number, or [left, right, top, bottom].
struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
};
void Read(const Data& data, Padding& padding, Binder& binder);

/// Places its node's active children, at the end of a frame in which they, their sizes or its own size have
/// changed. In between, tweens and drags are free to move them.
class LayoutGroup : public Component {
  COMPONENT(LayoutGroup, Component)
  FIELDS(padding, alignment, fitWidth, fitHeight)

 public:
  Padding padding;
  /// Where the children gather, as fractions of the free space: (0, 1) is the top left.
  Vec2 alignment{0.5f};
  /// Resizes its own node to hold the children.
  bool fitWidth = false, fitHeight = false;

  /// Asks for a new layout after a change of a field.
  void MarkDirty() { m_dirty = true; }
  /// Lays out at once, if anything has changed.
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Places the children and returns the size that they take, without the padding.
  virtual Vec2 Arrange(std::span<Node* const> children) = 0;

  /// The size within the padding.
  Vec2 InnerSize() const { return Owner().Size() - padding.Total(); }
  /// Where aligned content of that size begins. Offsets run right and down from the top left corner.
  Vec2 StartOffset(Vec2 contentSize) const;
  /// Puts a child's top left corner at an offset.
  void Place(Node& child, Vec2 offset) const;

 private:
  bool m_dirty = true;
  Vec2 m_ownSize{0};
  std::vector<std::pair<ObjectId, Vec2>> m_childSizes;
};

/// Children one after the other along an axis, each at its own size.
class LineLayout : public LayoutGroup {
  COMPONENT(LineLayout, LayoutGroup)
  FIELDS(spacing, expand, flexible, snug)

 public:
  float spacing = 0;
  /// Sizes the children to fill the other axis.
  bool expand = false;
  /// An optional child that is sized to take the length which the others leave.
  Ref<Node> flexible;
  /// The flexible child is a label, and takes no more than its text needs.
  bool snug = false;

  void OnLateUpdate() override;

 protected:
  explicit LineLayout(int axis) : m_axis(axis) {}
  Vec2 Arrange(std::span<Node* const> children) override;

 private:
  int m_axis;
  std::string m_snugText;
};

class RowLayout : public LineLayout {
  COMPONENT(RowLayout, LineLayout)

 public:
  RowLayout() : LineLayout(0) {}
};

class ColumnLayout : public LineLayout {
  COMPONENT(ColumnLayout, LineLayout)

 public:
  ColumnLayout() : LineLayout(1) {}
};

/// Children in equal cells, row by row.
class GridLayout : public LayoutGroup {
  COMPONENT(GridLayout, LayoutGroup)
  FIELDS(m_cellSize, spacing, columns, rows)

 public:
  Vec2 spacing{0};
  /// A fixed number of columns, or else of rows. With both at 0, as many columns as fit.
  int columns = 0, rows = 0;

  Vec2 CellSize() const { return m_cellSize; }
  void SetCellSize(Vec2 size);

 protected:
  Vec2 Arrange(std::span<Node* const> children) override;

 private:
  Vec2 m_cellSize{100};
};

}  // namespace mindloft
