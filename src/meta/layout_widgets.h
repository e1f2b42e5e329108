#pragma once

#include <memory>

#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace mindloft {

class Label;

/// Children at their own sizes, in rows or columns that wrap. For its alignment, the content is measured as
/// a grid of `cellSize`.
class CustomFlowLayoutGroup : public LayoutGroup {
  COMPONENT(CustomFlowLayoutGroup, LayoutGroup)
  FIELDS(cellSize, spacing, horizontal)

 public:
  Vec2 cellSize{100}, spacing{0};
  /// Fills rows and wraps downwards; or else fills columns and wraps to the right.
  bool horizontal = true;

 protected:
  Vec2 Arrange(std::span<Node* const> children) override;

 private:
  Vec2 GridSpan(Vec2 cells) const { return cells * (cellSize + spacing) - spacing; }
};

/// Makes the cells of the grid beside it squares as tall as its node, as long as a row of them fits.
class LayoutGroupControls : public Component {
  COMPONENT(LayoutGroupControls, Component)

 public:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  Ref<GridLayout> gridLayoutGroup;
  int cellCount = 0;
  Vec2 m_size{0};
};

namespace ui {

/// When enabled, sizes the cells of the grid beside it so that its columns and rows fill the node.
class FlexibleGridLayout : public Component {
  COMPONENT(FlexibleGridLayout, Component)
  FIELDS(numColumnsOverride, numRowsOverride)

 public:
  /// For what the grid itself does not fix. With only one count the cells are square.
  int numColumnsOverride = 0, numRowsOverride = 0;

  void OnEnable() override;
};

}  // namespace ui

/// Paints a rounded rectangle into a raw image, a frame after it starts. Lengths are pixels.
class RoundedImage : public Component {
  COMPONENT(RoundedImage, Component)
  FIELDS(display, getDimensionsFromRect, width, height, borderThickness, borderRadius, borderShadow,
         backgroundColors, borderColors, initialShadowIntensity, finalShadowIntensity)

 public:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Paint();

  Ref<RawImage> display;
  bool getDimensionsFromRect = false;
  int width = 256, height = 140, borderThickness = 1, borderRadius = 40, borderShadow = 2;
  std::vector<Color> backgroundColors, borderColors;
  float initialShadowIntensity = 5, finalShadowIntensity = 5;
};

/// Lays a level's own label over the HUD's level number, if there is one.
class LevelNumberPosition : public Component {
  COMPONENT(LevelNumberPosition, Component)
  FIELDS(levelT)

 public:
  void OnStart() override;

 private:
  Ref<Label> levelT;
};

/// An image that shows only where the mask above it is not, such as a dimmer with a hole.
class InvertedMaskImage : public Image {
  COMPONENT(InvertedMaskImage, Image)

 public:
  bool InvertsMask() const override { return true; }
};

}  // namespace mindloft
