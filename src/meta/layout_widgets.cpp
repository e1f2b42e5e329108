/*
 * Sizes and places interface nodes. The flow group wraps its children by their real sizes but
 * aligns the whole block as a grid of equal cells. Two helpers set the cell size of a GridLayout
 * on their own node, one after each change of size and one when enabled. The others paint a
 * rounded texture, lay one label over another node, and invert a mask.
 */
#include "meta/layout_widgets.h"

#include <algorithm>

#include "app/app_constants.h"
#include "app/ui/rectangle_creator.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"

namespace mindloft {

REGISTER(CustomFlowLayoutGroup)
REGISTER(LayoutGroupControls)
REGISTER(RoundedImage)
REGISTER(LevelNumberPosition)
REGISTER(InvertedMaskImage)

Vec2 CustomFlowLayoutGroup::Arrange(std::span<Node* const> children) {
  const float count = std::max(1.f, static_cast<float>(children.size()));
  const Vec2 room = InnerSize();
  // A row of n cells has only n - 1 gaps, so one spacing is added to the room: 320 with cells of
  // 100 and spacing 10 gives 330 / 110 = 3. The small extra absorbs rounding, and a pitch of 0 or
  // less would spoil the division.
  const auto cellsThatFit = [&](int axis) {
    const float pitch = cellSize[axis] + spacing[axis];
    return pitch <= 0 ? count : std::max(1.f, std::floor((room[axis] + spacing[axis] + 0.001f) / pitch));
  };
  const float columns = std::min(cellsThatFit(0), count);
  const Vec2 start = StartOffset(GridSpan({columns, std::min(cellsThatFit(1), std::ceil(count / columns))}));

  const int along = horizontal ? 0 : 1, across = 1 - along;
  Vec2 offset(0);
  float lastMax = 0;
  for (Node* child : children) {
    const Vec2 size = child->Size();
    // The spacing after the child counts too: in a room of 320 with spacing 10, a second child of
    // 150 needs 160 + 150 + 10 = 320 and stays, and a third wraps. The first child never wraps, or
    // an oversized one would leave an empty line before it.
    if (child != children.front() && offset[along] + size[along] + spacing[along] > room[along]) {
      offset[along] = 0;
      // The next line starts past the largest child of this one.
      offset[across] += std::exchange(lastMax, 0) + spacing[across];
    }
    Place(*child, start + offset);
    offset[along] += size[along] + spacing[along];
    lastMax = std::max(lastMax, size[across]);
  }
  // What it asks for: the width of a square of cells, and the height of one row.
  return GridSpan({std::ceil(std::sqrt(count)), 1});
}

void LayoutGroupControls::OnStart() {
  gridLayoutGroup = Get<GridLayout>();
  m_size = Owner().Size();
  gridLayoutGroup->SetCellSize(Vec2(m_size.y));
  Owner().Walk([this](Node&) { ++cellCount; });
}

void LayoutGroupControls::OnLateUpdate() {
  if (!gridLayoutGroup || Owner().Size() == m_size) return;
  m_size = Owner().Size();
  const float cellRoom = m_size.y + 2 * gridLayoutGroup->padding.Total().x;
  // For a height of 100, a horizontal padding of 5 and 4 counted nodes, the width must exceed 440.
  // Otherwise the cells keep their last size.
  if (m_size.x > cellRoom * static_cast<float>(cellCount)) gridLayoutGroup->SetCellSize(Vec2(m_size.y));
}

namespace ui {

REGISTER(FlexibleGridLayout)

void FlexibleGridLayout::OnEnable() {
  GridLayout& grid = *Get<GridLayout>();
  const Vec2 counts(grid.columns > 0 ? grid.columns : numColumnsOverride,
                    grid.columns <= 0 && grid.rows > 0 ? grid.rows : numRowsOverride);
  if (counts.x < 1 && counts.y < 1) return;
  const Vec2 room = Owner().Size() - grid.padding.Total();
  // Four columns in 430 with spacing 10 give (430 - 30) / 4 = 100. An axis without a count borrows
  // the other's result.
  const auto side = [&](int axis) {
    if (counts[axis] < 1) axis = 1 - axis;
    return (room[axis] - (counts[axis] - 1) * grid.spacing[axis]) / counts[axis];
  };
  grid.SetCellSize({side(0), side(1)});
}

}  // namespace ui

void RoundedImage::OnStart() {
  Run(Delayed(NextFrame(), [this] { Paint(); }));
}

void RoundedImage::Paint() {
  if (getDimensionsFromRect) {
    width = static_cast<int>(Owner().Size().x);
    height = static_cast<int>(Owner().Size().y);
  }
  display->texture = RectangleCreator::CreateRoundedRectangleTexture(
      width, height, borderThickness, borderRadius, borderShadow, backgroundColors, borderColors,
      initialShadowIntensity, finalShadowIntensity);
  // The node takes the whole-number size of the texture, so a width of 255.8 becomes 255.
  display->Owner().SetSize(Vec2(width, height));
}

void RoundedImage::OnDestroy() {
  if (display) display->Destroy();
}

void LevelNumberPosition::OnStart() {
  const Ref<Node> levelNumberButton = Scene::FindWithTag(AppConstants::LevelNumberButton);
  if (!levelNumberButton) return;
  Node& label = levelT->Owner();
  label.SetSizeDelta({levelNumberButton->Size().x, label.Size().y});
  label.SetPosition(levelNumberButton->Position());
  levelT->align = TextAlign::Left;
  levelT->valign = TextVAlign::Middle;
}

}  // namespace mindloft
