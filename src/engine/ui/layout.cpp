/*
 * Arranges a node's active children in a line or a grid, and can fit the node's size to them.
 * LayOut refreshes the running groups in both directions, and Refresh returns early if nothing it
 * compares has changed. Otherwise Arrange sizes and places the children and returns the space they
 * take without padding. Offsets run right and down from the top left corner until Place turns them
 * into local positions.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <ranges>

#include "engine/frame_steps.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace mindloft {
namespace {

std::vector<LayoutGroup*>& RunningGroups() { return PerRun<std::vector<LayoutGroup*>>(); }

// The ids make a reordered or exchanged child count as a change even if the sizes are equal.
std::vector<std::pair<ObjectId, Vec2>> SizesOf(std::span<Node* const> nodes) {
  std::vector<std::pair<ObjectId, Vec2>> sizes;
  for (const Node* node : nodes) sizes.emplace_back(node->Id(), node->Size());
  return sizes;
}

}  // namespace

REGISTER(LayoutGroup)
REGISTER(LineLayout)
REGISTER(RowLayout)
REGISTER(ColumnLayout)
REGISTER(GridLayout)

void FrameSteps::LayOut() {
  FitCanvases();
  // Fitted sizes travel up the tree, then given sizes travel down.
  const std::vector<LayoutGroup*> groups = RunningGroups();
  // Going backwards reaches children first as long as their parents were enabled before them.
  for (LayoutGroup* group : groups | std::views::reverse) Guarded([&] { group->Refresh(); });
  for (LayoutGroup* group : groups) Guarded([&] { group->Refresh(); });
}

void Read(const Data& data, Padding& padding, Binder& binder) {
  const Vec4 sides = ReadAs<Vec4>(data, binder);
  padding = {sides.x, sides.y, sides.z, sides.w};
}

void LayoutGroup::OnEnable() {
  RunningGroups().push_back(this);
  MarkDirty();
}

void LayoutGroup::OnDisable() { std::erase(RunningGroups(), this); }

void LayoutGroup::Refresh() {
  Node& node = Owner();
  std::vector<Node*> children;
  for (const auto& child : node.ChildList()) {
    if (child->IsActiveSelf()) children.push_back(child.get());
  }
  // Changed settings, such as the spacing, do not show in these sizes, so they need MarkDirty.
  if (!m_dirty && node.Size() == m_ownSize && SizesOf(children) == m_childSizes) return;

  const Vec2 needed = Arrange(children) + padding.Total();
  const Vec2 size{fitWidth ? needed.x : node.Size().x, fitHeight ? needed.y : node.Size().y};
  if (size != node.Size()) {
    node.SetSize(size);
    // Offsets depend on the node's size, so those from the first pass no longer hold.
    Arrange(children);
  }
  m_dirty = false;
  m_ownSize = node.Size();
  // Recorded last, so that sizes set by Arrange itself do not cause another pass.
  m_childSizes = SizesOf(children);
}

Vec2 LayoutGroup::StartOffset(Vec2 contentSize) const {
  // Alignment shares out the free space: 100 in an inner width of 300 at 0.5 starts 100 after the
  // padding. The y part is turned round because offsets run down, so 1 means the top.
  return Vec2(padding.left, padding.top) + (InnerSize() - contentSize) * Vec2(alignment.x, 1 - alignment.y);
}

void LayoutGroup::Place(Node& child, Vec2 offset) const {
  const Rect area = Owner().LocalRect(), own = child.LocalRect();
  // Subtracting the child's own edges makes the result independent of its pivot.
  child.SetLocalPosition(Vec2(area.min.x + offset.x - own.min.x, area.max.y - offset.y - own.max.y));
}

void LineLayout::OnLateUpdate() {
  // A new text leaves the node sizes as they were, so Refresh would not notice it.
  if (!snug || m_snugText == flexible->Get<Label>()->Text()) return;
  m_snugText = flexible->Get<Label>()->Text();
  MarkDirty();
}

Vec2 LineLayout::Arrange(std::span<Node* const> children) {
  const int across = 1 - m_axis;
  Vec2 total{0};
  for (Node* child : children) {
    Vec2 size = child->Size();
    if (expand) {
      size[across] = InnerSize()[across];
      child->SetSize(size);
    }
    total[m_axis] += size[m_axis] + (child == children.front() ? 0 : spacing);
    total[across] = std::max(total[across], size[across]);
  }
  // The flexible child takes what the others leave, but only while it is among the active
  // children.
  if (std::ranges::count(children, flexible.Get())) {
    Vec2 size = flexible->Size();
    const float others = total[m_axis] - size[m_axis];
    size[m_axis] = std::max(InnerSize()[m_axis] - others, 0.f);
    if (snug) size[m_axis] = std::min(size[m_axis], flexible->Get<Label>()->PreferredSize()[m_axis] + 1);
    flexible->SetSize(size);
    total[m_axis] = others + size[m_axis];
  }
  float along = StartOffset(total)[m_axis];
  for (Node* child : children) {
    // Each child is aligned by its own size across the line; along it, the running position
    // replaces the offset.
    Vec2 offset = StartOffset(child->Size());
    offset[m_axis] = along;
    Place(*child, offset);
    along += child->Size()[m_axis] + spacing;
  }
  return total;
}

void GridLayout::SetCellSize(Vec2 size) {
  if (std::exchange(m_cellSize, size) != size) MarkDirty();
}

Vec2 GridLayout::Arrange(std::span<Node* const> children) {
  const int count = static_cast<int>(children.size());
  if (count == 0) return Vec2(0);
  const Vec2 pitch = m_cellSize + spacing;
  // A row of n cells has n - 1 gaps, hence the added spacing: 320 with cells of 100 and gaps of 10
  // gives 330 / 110 = 3. The small extra keeps rounding from making that 2.
  const int fitting = pitch.x > 0 ? static_cast<int>((InnerSize().x + spacing.x + 0.001f) / pitch.x) : count;
  // Columns win over rows. Seven children in 3 rows need (7 + 2) / 3 = 3 to a row, rounded up, and
  // even a grid that is too narrow gets one.
  const int perRow = std::clamp(columns > 0 ? columns
                                : rows > 0  ? (count + rows - 1) / rows
                                            : fitting,
                                1, count);
  const Vec2 total = Vec2(perRow, (count + perRow - 1) / perRow) * pitch - spacing;
  for (int i = 0; i < count; ++i) {
    children[i]->SetSize(m_cellSize);
    Place(*children[i], StartOffset(total) + Vec2(i % perRow, i / perRow) * pitch);
  }
  return total;
}

}  // namespace mindloft
