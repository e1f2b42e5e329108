/*
 * Walks a canvas's nodes from parent to child, or takes one graphic by itself, and appends what
 * shows as transformed, premultiplied triangles. On the way down opacities multiply and masks
 * narrow the clip region: an upright box does so by its coordinates alone, other shapes by stencil
 * writes before and after the children. One mesh buffer and one rest scale are refilled for each
 * graphic, so a mesh has to be emitted before the next is built. The view-projection and depth
 * mode have to be set before painting.
 */
#include "engine/render/painter.h"

#include <algorithm>

#include "engine/animation/flourish.h"
#include "engine/render/sprite_cache.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"

namespace mindloft {
namespace {

constexpr float Invisible = 0.002f;
/// In pixels: from here on, cheaper pixels are worth more draw calls.
constexpr float LargeArea = 40000;

bool Overlaps(Rect a, const RoundedBox& b) {
  return a.min.x < b.max.x && a.max.x > b.min.x && a.min.y < b.max.y && a.max.y > b.min.y;
}

// A mesh that leaves the straight part on one axis alone crosses only a straight side, which the
// scissor cuts already. For a box from 0 to 100 with radius 10, bounds within 10 to 90 in x touch
// no corner, however tall they are.
bool TouchesCorners(Rect bounds, const RoundedBox& box) {
  const Vec2 min = box.min + box.radius, max = box.max - box.radius;
  return (bounds.min.x < min.x || bounds.max.x > max.x) && (bounds.min.y < min.y || bounds.max.y > max.y);
}

/// Whether a rectangle stays an upright rectangle.
bool IsUpright(const Mat4& transform) {
  return std::abs(transform[0].y) + std::abs(transform[0].w) <= std::abs(transform[0].x) * 1e-4f &&
         std::abs(transform[1].x) + std::abs(transform[1].w) <= std::abs(transform[1].y) * 1e-4f;
}

/// Whether the mesh is one upright rectangle of one colour.
bool IsPlainRect(std::span<const UiVertex> vertices, const Mat4& transform) {
  if (vertices.size() != 4 || !IsUpright(transform)) return false;
  const Vec3 a = vertices[0].position, c = vertices[2].position;
  return vertices[1].position == Vec3(a.x, c.y, 0) && vertices[3].position == Vec3(c.x, a.y, 0) &&
         std::ranges::count(vertices, vertices[0].color, &UiVertex::color) == 4;
}

}  // namespace

float OpacityOf(const Node& node) {
  const Ref<Node> parent = node.Parent();
  return node.Opacity() * (parent ? OpacityOf(*parent) : 1);
}

Pixel Premultiplied(Color color, float opacity) {
  const float alpha = std::min(color.a * opacity, 1.f);
  return Pixel::From({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
}

Painter::Painter(DrawList& list, Vec2 pixels, SpriteCache& sprites, TargetSource targets)
    : m_list(list), m_pixels(pixels), m_sprites(sprites), m_targets(std::move(targets)) {}

void Painter::Paint(const Canvas& canvas) {
  const Node& node = canvas.Owner();
  m_canvasScale = PixelScale(viewProjection * canvas.Root().Owner().WorldMatrix());
  // `PaintNode` multiplies in the node's own opacity, so only that of its ancestors is passed.
  PaintNode(node, canvas, {Everything(), Everything()}, node.Parent() ? OpacityOf(*node.Parent()) : 1);
  // Back to 0, so that `RestScale` takes a lone graphic painted later as outside a canvas.
  m_canvasScale = 0;
}

void Painter::Paint(Graphic& graphic) { PaintClipped(graphic, Everything(), OpacityOf(graphic.Owner())); }

void Painter::PaintNode(const Node& node, const Canvas& canvas, const Region& region, float opacity) {
  opacity *= node.Opacity();
  if (opacity < Invisible) return;
  const Mask* mask = nullptr;
  // Looks through the components before any is painted, since a mask may come after the graphic
  // that shapes it. A nested canvas that is disabled or sorts by itself takes the node and its
  // children out of this pass.
  for (const auto& component : node.Components()) {
    if (&component->Type() == &Mask::StaticType() && component->IsEnabled()) {
      mask = static_cast<const Mask*>(component.get());
    } else if (&component->Type() == &Canvas::StaticType() && component.get() != &canvas) {
      if (!component->IsEnabled() || static_cast<const Canvas&>(*component).overrideSorting) return;
    }
  }

  Graphic* shape = nullptr;
  for (const auto& component : node.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (!graphic || !graphic->IsEnabled()) continue;
    // The first enabled graphic becomes the mask's shape and is drawn only with `showGraphic`. The
    // node's own graphics keep the outer region, as the mask cuts only the children.
    if (mask && !shape) {
      shape = graphic;
      if (!mask->showGraphic) continue;
    }
    PaintClipped(*graphic, graphic->InvertsMask() ? region.inverted : region.clip, opacity);
  }
  if (mask) {
    PaintMasked(node, shape, canvas, region, opacity);
  } else {
    PaintChildren(node, canvas, region, opacity);
  }
}

void Painter::PaintChildren(const Node& node, const Canvas& canvas, const Region& region, float opacity) {
  for (const auto& child : node.ChildList()) {
    if (child->IsActiveSelf()) PaintNode(*child, canvas, region, opacity);
  }
}

std::optional<RoundedBox> Painter::BoxOf(const Node& node, const Graphic* shape) const {
  const Mat4 transform = viewProjection * node.WorldMatrix();
  const auto* image = dynamic_cast<const Image*>(shape);
  const bool isBox =
      !shape || (image && image->fill == FillMethod::None && (!image->sprite || image->radius > 0));
  if (!isBox || !IsUpright(transform)) return {};
  const Rect bounds = PixelBounds(transform, image ? image->DrawnRect() : node.LocalRect());
  const float radius = image ? image->radius * PixelScale(transform) : 0;
  return RoundedBox{glm::round(bounds.min), glm::round(bounds.max),
                    std::min({radius, bounds.Size().x / 2, bounds.Size().y / 2})};
}

void Painter::PaintMasked(const Node& node, Graphic* shape, const Canvas& canvas, const Region& region,
                          float opacity) {
  const Clip& outer = region.clip;
  Region inner{outer, outer};
  // A box needs no stencil, unless the one rounded shape that a clip holds is still needed for an outer mask.
  const std::optional<RoundedBox> box = BoxOf(node, shape);
  if (box && (box->radius == 0 || !outer.shape || !TouchesCorners({box->min, box->max}, *outer.shape))) {
    inner.clip.scissor.min = glm::max(outer.scissor.min, box->min);
    // Where the boxes do not meet, the maximum stops at the minimum: 0 to 100 cut by 150 to 200
    // gives 150 to 150, whose zero width makes `Emit` return.
    inner.clip.scissor.max = glm::max(glm::min(outer.scissor.max, box->max), inner.clip.scissor.min);
    // Replacing an outer shape loses nothing here, as the test above lets a rounded box through
    // only if it stays off that shape's corners.
    if (box->radius > 0) inner.clip.shape = box;
    inner.inverted.shape = box;
    inner.inverted.hole = true;
    PaintChildren(node, canvas, inner, opacity);
    return;
  }
  inner.inverted.stencilDepth = std::max(outer.stencilDepth, 0);
  // Inside the mask the depth is one more than around it: under a mask at depth 1, children draw
  // at 2 and inverting graphics at 1. The children have to be painted between the two writes,
  // while the mask's area is marked.
  inner.clip.stencilDepth = inner.inverted.stencilDepth + 1;
  WriteStencil(node, shape, inner.inverted, DrawState::Output::EnterStencil);
  PaintChildren(node, canvas, inner, opacity);
  WriteStencil(node, shape, inner.clip, DrawState::Output::LeaveStencil);
}

void Painter::WriteStencil(const Node& node, Graphic* shape, const Clip& clip, DrawState::Output output) {
  const Mat4 transform = viewProjection * node.WorldMatrix();
  const float scale = PixelScale(transform);
  if (!(scale > 0)) return;
  m_mesh.Clear();
  m_mesh.pixelSize = 1 / scale;
  m_restScale = RestScale(node, scale);
  if (shape) {
    // The shape counts, however transparent its colour.
    const Color color = std::exchange(shape->color, Color{});
    Guarded([&] { shape->BuildMesh(m_mesh); });
    shape->color = color;
  } else {
    m_mesh.AddRect(node.LocalRect(), {});
  }
  // Uses opacity 1, so that a faded node still masks in full.
  Emit(transform, {.clip = {.scissor = clip.scissor, .stencilDepth = clip.stencilDepth}, .output = output},
       1);
}

void Painter::PaintClipped(Graphic& graphic, const Clip& clip, float opacity) {
  const Node& node = graphic.Owner();
  const Mat4 transform = viewProjection * node.WorldMatrix();
  if (graphic.StaysInRect() && !Overlaps(PixelBounds(transform, node.LocalRect()), clip.scissor)) return;
  const float scale = PixelScale(transform);
  if (!(scale > 0) || opacity < Invisible) return;
  m_mesh.Clear();
  m_mesh.pixelSize = 1 / scale;
  m_restScale = RestScale(node, scale);
  Guarded([&] {
    graphic.BuildMesh(m_mesh);
    Emit(transform, {.clip = clip, .depth = depth}, opacity);
  });
}

void Painter::Emit(const Mat4& transform, DrawState state, float opacity) {
  const std::span<const UiVertex> vertices = m_mesh.Vertices();
  const std::span<const MeshBuffer::Section> sections = m_mesh.Sections();
  if (vertices.empty()) return;
  Rect local{vertices[0].position, vertices[0].position};
  float minAlpha = 1, maxAlpha = 0;
  for (const UiVertex& vertex : vertices) {
    local = {glm::min(local.min, Vec2(vertex.position)), glm::max(local.max, Vec2(vertex.position))};
    minAlpha = std::min(minAlpha, vertex.color.a * opacity);
    maxAlpha = std::max(maxAlpha, vertex.color.a * opacity);
  }
  const Rect bounds = PixelBounds(transform, local);
  Clip& clip = state.clip;
  if (maxAlpha < Invisible || !Overlaps(bounds, clip.scissor) || clip.scissor.min.x == clip.scissor.max.x)
    return;
  // Without the shape, `AddLarge` need not split the mesh into bands. A hole stays, since a mesh
  // in its middle touches no corner and yet has to be cut.
  if (clip.shape && !clip.hole && !TouchesCorners(bounds, *clip.shape)) clip.shape.reset();

  // An opaque plain rectangle over the centres of the first and last pixels hides all that was
  // added before, so the list starts afresh from its colour. Any clip, depth mode or stencil
  // output rules this out, as earlier drawings could still matter.
  if (minAlpha >= 1 && state == DrawState{.clip = Everything()} && !sections.back().sprite &&
      !sections.back().renderTexture && bounds.Contains(Vec2(0.5f)) && bounds.Contains(m_pixels - 0.5f) &&
      IsPlainRect(vertices, transform)) {
    m_list.Restart(vertices[0].color);
    return;
  }

  // Stencil writes stay out, since `AddLarge` changes the output to `Replace`.
  const bool large =
      bounds.Size().x * bounds.Size().y > LargeArea && state.output == DrawState::Output::Blend;
  const size_t firstVertex = m_list.vertices.size();
  for (const UiVertex& vertex : vertices) {
    m_list.vertices.push_back(
        {transform * Vec4(vertex.position, 1), vertex.uv, Premultiplied(vertex.color, opacity)});
  }
  for (size_t i = 0; i < sections.size(); ++i) {
    const MeshBuffer::Section& section = sections[i];
    const size_t end = i + 1 < sections.size() ? sections[i + 1].firstIndex : m_mesh.Indices().size();
    if (end == section.firstIndex) continue;
    DrawState own = state;
    bool opaque = true;
    if (section.renderTexture) {
      own.texture = m_targets(*section.renderTexture);
      if (!own.texture) continue;
      opaque = false;
    } else if (section.sprite) {
      const Vec2 size = glm::abs(section.spriteSize);
      // `pixelSize` is in local units per pixel, so a sprite 2 units wide at 0.01 asks for 200
      // pixels now; its size at rest is 0 where that is unknown.
      const GpuTexture* texture =
          m_sprites.Get(section.sprite, size / m_mesh.pixelSize, size * m_restScale, ScreenPixels());
      if (!texture) continue;
      own.texture = texture->Id();
      own.isField = section.isField;
      opaque = texture->IsOpaque();
    }
    const std::span<const int> triangles =
        m_mesh.Indices().subspan(section.firstIndex, end - section.firstIndex);
    if (large) {
      AddLarge(own, triangles, firstVertex, opaque);
    } else {
      m_list.Add(own, triangles, firstVertex);
    }
  }
}

void Painter::AddLarge(DrawState state, std::span<const int> triangles, size_t firstVertex,
                       bool opaqueSource) {
  Clip& clip = state.clip;
  if (clip.shape && !clip.hole) {
    // Only the rows that hold the corners need the shape.
    const RoundedBox whole = clip.scissor;
    // With a shape from 0 to 100, radius 10 and the same scissor, rows 0 to 10 and 90 to 100 keep
    // the shape and rows 10 to 90 go without. Rounding widens the outer bands, so a row that holds
    // part of a corner stays in them.
    const float low = std::clamp(std::ceil(clip.shape->min.y + clip.shape->radius), whole.min.y, whole.max.y);
    const float high = std::clamp(std::floor(clip.shape->max.y - clip.shape->radius), low, whole.max.y);
    for (const auto& [from, to] : {std::pair(whole.min.y, low), {high, whole.max.y}}) {
      clip.scissor = {{whole.min.x, from}, {whole.max.x, to}};
      if (from < to) m_list.Add(state, triangles, firstVertex);
    }
    clip.scissor = {{whole.min.x, low}, {whole.max.x, high}};
    clip.shape.reset();
  }

  // The triangles at the end, which are a box's inside, need no blending if they are opaque.
  size_t blended = triangles.size();
  const auto isOpaque = [&](int index) { return m_list.vertices[firstVertex + index].color.a == 255; };
  // Goes back from the end and stops at the first triangle that is not opaque, which keeps the
  // drawing order. Of 18 indices whose last 6 are opaque, 12 are blended and 6 replace. A shape
  // still set here is a hole, and keeps everything blended.
  while (opaqueSource && !clip.shape && blended > 0 &&
         std::ranges::all_of(triangles.subspan(blended - 3, 3), isOpaque)) {
    blended -= 3;
  }
  m_list.Add(state, triangles.first(blended), firstVertex);
  state.output = DrawState::Output::Replace;
  m_list.Add(state, triangles.subspan(blended), firstVertex);
}

Vec2 Painter::ToPixels(Vec4 clipPosition) const {
  return (Vec2(clipPosition) / clipPosition.w + 1.f) * 0.5f * m_pixels;
}

Rect Painter::PixelBounds(const Mat4& transform, Rect local) const {
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2 corner : {local.min, local.max, {local.min.x, local.max.y}, {local.max.x, local.min.y}}) {
    const Vec4 position = transform * Vec4(corner, 0, 1);
    // A corner level with or behind the eye has no pixel position. The whole view is returned
    // instead, as too large a bound costs a needless draw while too small a one would drop
    // something visible.
    if (position.w <= 0) return {{0, 0}, m_pixels};
    const Vec2 pixel = ToPixels(position);
    bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
  }
  return bounds;
}

float Painter::RestScale(const Node& node, float scale) const {
  if (m_canvasScale > 0) return m_canvasScale;
  // Outside a canvas only what a flourish does to the size is known to pass.
  const float flourish = FlourishScale(node);
  // At 120 pixels per unit during a flourish of 1.2, the scale at rest is 100. A flourish of
  // exactly 1 gives 0, for not known.
  return flourish != 1 && flourish > 0 ? scale / flourish : 0;
}

float Painter::PixelScale(const Mat4& transform) const {
  // Takes the longer axis, so that a squeezed node still gets enough pixels. Clip space is 2 wide,
  // hence the half: an axis of 0.01 across 800 pixels gives 4. An origin that is not in front of
  // the eye gives 0, which callers take as nothing to draw.
  const float longest =
      std::max(glm::length(Vec2(transform[0]) * m_pixels), glm::length(Vec2(transform[1]) * m_pixels));
  return transform[3].w > 0 ? longest / 2 / transform[3].w : 0;
}

}  // namespace mindloft
