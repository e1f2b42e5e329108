#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace mindloft {

/// Draws drops as one liquid, within its node's rectangle. The drops need no picture of their own: they are
/// the active, childless nodes on `dropLayers`, anywhere below this node's parent.
class LiquidLayer : public Graphic {
  COMPONENT(LiquidLayer, Graphic)
  FIELDS(dropLayers, dropRadius)

 public:
  LayerSet dropLayers{0};
  /// Of a drop by itself, in local units. Drops up to about three radii apart run together.
  float dropRadius = 0.2f;

  void BuildMesh(MeshBuffer& mesh) override;
  bool StaysInRect() const override { return true; }

 private:
  /// Its alpha says how much liquid is near.
  std::shared_ptr<Texture> m_field;
  /// The rows of the field that hold liquid, from first to past the last.
  glm::ivec2 m_wetRows{0};
  /// Where the drops are in the field's cells; kept for its memory.
  std::vector<Vec2> m_drops;
};

}  // namespace mindloft
