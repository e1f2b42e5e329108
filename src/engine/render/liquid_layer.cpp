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
  const glm::ivec2 cells = glm::clamp(area.Size() / dropRadius * CellsPerRadius, 2.f, MaxCells);
  if (!m_field || glm::ivec2(m_field->Width(), m_field->Height()) != cells) {
    m_field = std::make_shared<Texture>(cells.x, cells.y);
  }
  const std::span<Pixel> field = m_field->EditPixels();
  std::ranges::fill(field, Pixel{});

  const Vec2 cell = area.Size() / Vec2(cells), reach = dropRadius * Reach / cell;
  const Mat4 toLocal = glm::inverse(Owner().WorldMatrix());
  Rect wet{Vec2(cells), Vec2(0)};
  parent->Walk([&](const Node& drop) {
    if (!dropLayers.Has(drop.Layer()) || drop.ChildCount() > 0 || &drop == &Owner()) return;
    const Vec2 local = toLocal * drop.WorldMatrix()[3];
    if (!area.Contains(local)) return;
    const Vec2 centre = (local - area.min) / cell;
    const glm::ivec2 from = glm::max(centre - reach, 0.f), to = glm::min(centre + reach + 1.f, Vec2(cells));
    wet = {glm::min(wet.min, Vec2(from)), glm::max(wet.max, Vec2(to))};
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) {
        const Vec2 offset = (Vec2(x, y) + 0.5f - centre) / reach;
        const float share = std::max(1 - glm::dot(offset, offset), 0.f);
        uint8_t& amount = field[y * cells.x + x].a;
        amount = static_cast<uint8_t>(std::min(amount + 255 * share * share * share, 255.f));
      }
    }
  });
  if (wet.min.x >= wet.max.x) return;
  mesh.Use({.sprite = Sprite(m_field), .isField = true});
  mesh.AddRect({area.min + wet.min * cell, area.min + wet.max * cell}, color,
               {wet.min / Vec2(cells), wet.max / Vec2(cells)});
}

}  // namespace mindloft
