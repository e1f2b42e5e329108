#pragma once

#include <functional>

#include "engine/render/gpu.h"
#include "engine/ui/graphic.h"

namespace mindloft {

class Canvas;
class Mask;
class SpriteCache;

/// The product of the opacities from the root down to `node`.
float OpacityOf(const Node& node);
Pixel Premultiplied(Color color, float opacity);

/// Turns the graphics that one view sees into a draw list, leaving out what cannot be seen.
class Painter {
 public:
  /// Gives the GPU texture that holds a render texture's present picture, or 0.
  using TargetSource = std::function<unsigned(const RenderTexture&)>;

  Painter(DrawList& list, Vec2 pixels, SpriteCache& sprites, TargetSource targets);

  /// From the world to clip space.
  Mat4 viewProjection{1};
  DrawState::Depth depth = DrawState::Depth::Ignore;

  void Paint(const Canvas& canvas);
  /// For a graphic outside any canvas.
  void Paint(Graphic& graphic);

 private:
  /// What the masks above a node leave of the view.
  struct Region {
    Clip clip;
    /// For a graphic that inverts the nearest mask.
    Clip inverted;
  };

  void PaintNode(const Node& node, const Canvas& canvas, const Region& region, float opacity);
  void PaintChildren(const Node& node, const Canvas& canvas, const Region& region, float opacity);
  void PaintMasked(const Node& node, Graphic* shape, const Canvas& canvas, const Region& region,
                   float opacity);
  /// The mask's shape as a box in pixels, if it is one.
  std::optional<RoundedBox> BoxOf(const Node& node, const Graphic* shape) const;
  void PaintClipped(Graphic& graphic, const Clip& clip, float opacity);
  void WriteStencil(const Node& node, Graphic* shape, const Clip& clip, DrawState::Output output);
  /// Adds the mesh that was just built to the list.
  void Emit(const Mat4& transform, DrawState state, float opacity);
  /// Adds triangles that cover much of the view, in pieces that are cheaper to fill.
  void AddLarge(DrawState state, std::span<const int> triangles, size_t firstVertex, bool opaqueSource);

  Vec2 ToPixels(Vec4 clipPosition) const;
  Rect PixelBounds(const Mat4& transform, Rect local) const;
  /// Pixels per local unit.
  float PixelScale(const Mat4& transform) const;
  /// Pixels per local unit of the node at rest, from its pixels per unit now: 0 where that is not known.
  float RestScale(const Node& node, float scale) const;
  Clip Everything() const { return {{{0, 0}, m_pixels}}; }
  /// The longer side of the target, beyond which no drawing gets more pixels.
  int ScreenPixels() const { return static_cast<int>(std::max(m_pixels.x, m_pixels.y)); }

  DrawList& m_list;
  Vec2 m_pixels;
  SpriteCache& m_sprites;
  TargetSource m_targets;
  MeshBuffer m_mesh;
  /// Pixels per unit of the canvas being painted; 0 outside one.
  float m_canvasScale = 0;
  /// Pixels per unit of the graphic being painted at rest: what `SpriteCache::Get` takes as `atRest`.
  float m_restScale = 0;
};

}  // namespace mindloft
