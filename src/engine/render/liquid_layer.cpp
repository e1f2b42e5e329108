/*
 * Merges drops by adding up a soft blob for each in a small alpha texture, whose one-half contour
 * the field shader then draws as the edge of the liquid. `BuildMesh` finds the drops, wipes and
 * refills the rows that change, and adds one rectangle over the wet part. The field and its wet
 * rows last from one call to the next, so that each call can erase what the one before drew.
 */
#include "engine/render/liquid_layer.h"

#include <algorithm>

namespace mindloft {
namespace {

/// How far a drop is felt, in radii: its share has fallen to the surface's one half at one radius.
constexpr float Reach = 2.2f;
constexpr float CellsPerRadius = 2.5f, MaxCells = 320;

}  // namespace

REGISTER(LiquidLayer)

void LiquidLayer::BuildMesh(MeshBuffer& mesh) {
  const Rect area = Owner().LocalRect();
  const Ref<Node> parent = Owner().Parent();
  if (!parent || dropRadius <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;
  // With a radius of 0.25, an area of 4 by 2 gets 40 by 20 cells.
  const glm::ivec2 cells = glm::clamp(area.Size() / dropRadius * CellsPerRadius, 2.f, MaxCells);
  if (!m_field || glm::ivec2(m_field->Width(), m_field->Height()) != cells) {
    m_field = std::make_shared<Texture>(cells.x, cells.y);
    // The old rows refer to a field of another size.
    m_wetRows = {0, 0};
  }

  // Where each drop lies, in cells.
  const Vec2 cell = area.Size() / Vec2(cells), reach = dropRadius * Reach / cell;
  const Mat4 toLocal = glm::inverse(Owner().WorldMatrix());
  m_drops.clear();
  // Starts inside out, so the first drop sets both corners, and with no drops `from.x < to.x`
  // fails below.
  Rect wet{Vec2(cells), Vec2(0)};
  parent->Walk([&](const Node& drop) {
    if (!dropLayers.Has(drop.Layer()) || drop.ChildCount() > 0 || &drop == &Owner()) return;
    const Vec2 local = toLocal * drop.WorldMatrix()[3];
    if (!area.Contains(local)) return;
    const Vec2 centre = (local - area.min) / cell;
    m_drops.push_back(centre);
    wet = {glm::min(wet.min, glm::max(centre - reach, 0.f)), glm::max(wet.max, centre + reach + 1.f)};
  });
  const glm::ivec2 from = wet.min, to = glm::min(wet.max, Vec2(cells));
  const glm::ivec2 rows = from.x < to.x ? glm::ivec2(from.y, to.y) : glm::ivec2(0);

  // Only the rows that held liquid or will hold it change, and so only they go to the GPU again.
  const glm::ivec2 touched = m_wetRows.x == m_wetRows.y ? rows
                             : rows.x == rows.y         ? m_wetRows
                                                        : glm::ivec2(glm::min(rows.x, m_wetRows.x),
                                                                     glm::max(rows.y, m_wetRows.y));
  m_wetRows = rows;
  if (touched.x == touched.y) return;
  const std::span<Pixel> field = m_field->EditRows(touched.x, touched.y - touched.x);
  std::ranges::fill(field, Pixel{});
  // The old liquid is wiped by now, and there is nothing to draw.
  if (rows.x == rows.y) return;
  for (const Vec2 centre : m_drops) {
    const glm::ivec2 low = glm::max(centre - reach, 0.f), high = glm::min(centre + reach + 1.f, Vec2(cells));
    for (int y = low.y; y < high.y; ++y) {
      // `field` begins at row `touched.x`, not at row 0.
      Pixel* row = &field[(y - touched.x) * cells.x];
      for (int x = low.x; x < high.x; ++x) {
        const Vec2 offset = (Vec2(x, y) + 0.5f - centre) / reach;
        // At one radius the offset is 1 / 2.2, so the share is (1 - 0.207) cubed, about 0.5.
        const float share = std::max(1 - glm::dot(offset, offset), 0.f);
        uint8_t& amount = row[x].a;
        amount = static_cast<uint8_t>(std::min(amount + 255 * share * share * share, 255.f));
      }
    }
  }
  mesh.Use({.sprite = Sprite(m_field), .isField = true});
  mesh.AddRect({area.min + Vec2(from) * cell, area.min + Vec2(to) * cell}, color,
               {Vec2(from) / Vec2(cells), Vec2(to) / Vec2(cells)});
}

}  // namespace mindloft
