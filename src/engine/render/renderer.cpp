// Decides what is drawn in which order: cameras by depth, then the overlay canvases.

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <unordered_map>
#include <variant>

#include "engine/frame_steps.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_painter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/scene.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/canvas.h"

namespace mindloft {
namespace {

template <class T>
T* Exactly(Component& component) {
  // The type objects are compared by address, so a component of a class derived from `T` gives
  // null here, where a `dynamic_cast` would accept it.
  return &component.Type() == &T::StaticType() ? static_cast<T*>(&component) : nullptr;
}

/// Something that is drawn from back to front.
struct SortedItem {
  std::variant<Graphic*, const Canvas*, const MeshRenderer*, const LineRenderer*> thing;
  const Node* node;
  int order;
  // Depends on the camera, so `Gather` leaves it 0 and `SortedFor` fills it in its own copy of the
  // item.
  float nearness = 0;
};

/// What cameras may show, in the order of the tree.
struct WorldContents {
  std::vector<Camera*> cameras;
  std::vector<const MeshRenderer*> solids;
  std::vector<const ShadowPlane*> shadowPlanes;
  std::vector<SortedItem> sorted;

  // `inCanvas` passes down to all descendants. It is settled in a loop of its own first, since the
  // canvas may come after a graphic in the same node's components; a disabled canvas counts too.
  void Gather(const Node& node, bool inCanvas) {
    for (const auto& component : node.Components()) inCanvas = inCanvas || Exactly<Canvas>(*component);
    for (const auto& component : node.Components()) {
      if (!component->IsEnabled()) continue;
      if (auto* camera = Exactly<Camera>(*component)) {
        cameras.push_back(camera);
      } else if (auto* plane = Exactly<ShadowPlane>(*component)) {
        shadowPlanes.push_back(plane);
      } else if (auto* line = Exactly<LineRenderer>(*component)) {
        sorted.push_back({line, &node, line->sortingOrder});
      } else if (auto* mesh = Exactly<MeshRenderer>(*component); mesh && MeshPainter::IsSolid(*mesh)) {
        solids.push_back(mesh);
      } else if (mesh) {
        sorted.push_back({mesh, &node, mesh->sortingOrder});
      } else if (auto* graphic = inCanvas ? nullptr : dynamic_cast<Graphic*>(component.get())) {
        // A graphic inside a canvas is left to that canvas, or it would be drawn twice. The cast
        // accepts every kind of graphic, unlike the exact matches above.
        sorted.push_back({graphic, &node, graphic->sortingOrder});
      }
    }
    for (const auto& child : node.ChildList()) {
      if (child->IsActiveSelf()) Gather(*child, inCanvas);
    }
  }
};

/// Owns everything on the GPU. It exists only once something has been drawn.
class Renderer {
 public:
  // The overlay is painted first but submitted last: whether it ends up with a clear colour
  // decides if the cameras need drawing at all.
  void DrawScreen(Viewport viewport) {
    const Vec2 screen = Host::Current().ScreenSize(), pixels(viewport.width, viewport.height);
    ++m_frame;
    Begin(pixels.y / screen.y);

    m_overlay.Restart();
    Painter painter = PainterFor(m_overlay, pixels);
    painter.viewProjection = glm::ortho(0.f, screen.x, 0.f, screen.y);
    // Drops z from the result, so that a node's depth cannot push it out of the clip range: at z =
    // 5 it would otherwise land at -5, beyond -1.
    painter.viewProjection[2].z = 0;
    for (const Ref<Canvas>& canvas : m_canvases) {
      if (IsOverlay(*canvas)) painter.Paint(*canvas);
    }
    if (!m_overlay.clear) {
      // No overlay hides the cameras.
      m_screen.Restart(Color{0, 0, 0, 1});
      for (const Camera* camera : m_world.cameras) {
        if (camera->targetTexture) continue;
        PaintCamera(*camera, m_screen, pixels);
        Submit(m_screen, viewport);
        // Without a clear colour, the next camera draws over the picture so far, unless its own
        // background sets one.
        m_screen.Restart();
      }
      // Still black if no camera drew to the screen, so the overlay then does the clearing; empty
      // after any camera, whose picture must stay.
      m_overlay.clear = m_screen.clear;
    }
    Submit(m_overlay, viewport);
  }

  // Stretches the canvas's bounds over the whole viewport. It does not call `Begin`, so render
  // textures shown in it go by the cameras and `fresh` marks of the last drawing.
  void DrawDetached(const Canvas& canvas, Viewport viewport) {
    const Rect bounds = canvas.Owner().WorldBounds();
    m_overlay.Restart();
    Painter painter = PainterFor(m_overlay, Vec2(viewport.width, viewport.height));
    painter.viewProjection = glm::ortho(bounds.min.x, bounds.max.x, bounds.min.y, bounds.max.y);
    painter.Paint(canvas);
    Submit(m_overlay, viewport);
  }

  // Draws this camera alone, even if others share its texture, at one pixel per unit of the
  // texture's size. The caller makes sure that there is a target texture.
  void DrawNow(const Camera& camera) {
    Begin(1);
    DrawInto(*camera.targetTexture, {&camera});
  }

  // The map's key is a bare address, so an entry counts only while its `source` is alive; a new
  // texture may lie where an old one did.
  const GpuTarget* Find(const RenderTexture& texture) const {
    const auto found = m_targets.find(&texture);
    return found != m_targets.end() && found->second.source ? found->second.latest.get() : nullptr;
  }

 private:
  struct Target {
    Ref<const RenderTexture> source;
    /// The last picture drawn, and the one before it. While the driver may still be making the last, the
    /// screen shows the one before, if it is the previous frame's, rather than wait for it.
    std::unique_ptr<GpuTarget> latest, before;
    /// The frames in which they were drawn.
    int latestIn = 0, beforeIn = 0;
    // `fresh` means drawn since the last `Begin`, `busy` that its cameras are being painted at
    // this moment.
    bool fresh = false, busy = false;

    // In frame 8, pictures from 8 and 7 give the one from 7; pictures from 8 and 5 give the one
    // from 8, as the other is too old.
    const GpuTarget* Shown(int frame) const {
      return latestIn == frame && before && beforeIn == frame - 1 ? before.get() : latest.get();
    }
  };

  static bool IsOverlay(const Canvas& canvas) {
    return canvas.Root().mode != CanvasMode::World && !canvas.ViewCamera();
  }

  // Comes before any painting, for the sweep may free textures that a list already painted would
  // still name.
  void Begin(float resolution) {
    m_resolution = resolution;
    PerRun<GlyphAtlas>().Trim();
    m_sprites.Sweep();
    std::erase_if(m_targets, [](const auto& entry) { return !entry.second.source; });
    for (auto& [texture, target] : m_targets) target.fresh = false;
    m_canvases = Canvas::InDrawingOrder();
    m_world = {};
    m_world.Gather(Scene::Top(), false);
    std::ranges::stable_sort(m_world.cameras, {}, &Camera::depth);
  }

  Painter PainterFor(DrawList& list, Vec2 pixels) {
    return {list, pixels, m_sprites, [this](const RenderTexture& texture) { return Show(texture); }};
  }

  /// A render texture's cameras draw only when something shows it.
  unsigned Show(const RenderTexture& texture) {
    // The reference outlasts the nested drawing below: that may add entries to the map, but a
    // rehash of an `unordered_map` does not move its elements.
    const Target& target = m_targets[&texture];
    std::vector<const Camera*> cameras;
    for (const Camera* camera : m_world.cameras) {
      if (camera->targetTexture.get() == &texture) cameras.push_back(camera);
    }
    if (!target.fresh && !cameras.empty()) DrawInto(texture, cameras);
    // A texture that shows up in its own picture is busy and gives 0, since it cannot be read
    // while it is drawn into.
    const GpuTarget* shown = target.busy ? nullptr : target.Shown(m_frame);
    return shown ? shown->Colors().Id() : 0;
  }

  void DrawInto(const RenderTexture& texture, const std::vector<const Camera*>& cameras) {
    // Meshes have no soft edges of their own, so on a coarse screen they are drawn finer than they are shown:
    // half as fine again smooths their edges about as well as twice as fine, for little more than half the
    // pixels.
    const bool meshes =
        std::ranges::any_of(cameras, [this](const Camera* camera) { return SeesMeshes(*camera); });
    // A resolution of 0.5 becomes 0.75, and 0.8 stops at 1; from 1 upwards it stays as it is.
    const float resolution = meshes && m_resolution < 1 ? std::min(1.5f * m_resolution, 1.f) : m_resolution;
    const Vec2 pixels = glm::clamp(glm::round(texture.size * resolution), 1.f, 4096.f);
    Target& target = m_targets[&texture];
    target.source = texture;
    // The two targets take turns: the last picture becomes `before`, and the older one's memory is
    // drawn over. With `latestIn` 7 in frame 8, `beforeIn` becomes 7 and `latestIn` 8.
    std::swap(target.latest, target.before);
    target.beforeIn = std::exchange(target.latestIn, m_frame);
    const auto fits = [&](const std::unique_ptr<GpuTarget>& gpu) {
      return gpu && Vec2(gpu->Area().width, gpu->Area().height) == pixels;
    };
    if (!fits(target.latest)) target.latest = std::make_unique<GpuTarget>(pixels.x, pixels.y);
    // After a change of size the old picture is dropped, so `Shown` falls back to the latest.
    if (!fits(target.before)) target.before.reset();
    // Set before the cameras paint, so that a texture which shows itself, directly or through
    // another, does not start this drawing again without end.
    target.fresh = target.busy = true;
    // A list of its own, because a painter may ask for this texture while `m_overlay` or
    // `m_screen` is half filled. It is submitted here, ahead of the list that shows it.
    DrawList list{Color{0, 0, 0, 0}};
    for (const Camera* camera : cameras) {
      PaintCamera(*camera, list, pixels);
      Submit(list, *target.latest);
      list.Restart();
    }
    target.busy = false;
  }

  static bool Sees(const Camera& camera, const Node& node) {
    return camera.cullingMask.Has(node.Layer()) && (!camera.subject || node.IsInside(*camera.subject));
  }

  // `m_world.sorted` holds no canvases, so whatever is not a graphic there is a line or a mesh
  // that is not solid.
  bool SeesMeshes(const Camera& camera) const {
    return std::ranges::any_of(m_world.solids, [&](auto* solid) { return Sees(camera, solid->Owner()); }) ||
           std::ranges::any_of(m_world.sorted, [&](const SortedItem& item) {
             return !std::holds_alternative<Graphic*>(item.thing) && Sees(camera, *item.node);
           });
  }

  std::vector<SortedItem> SortedFor(const Camera& camera) const {
    std::vector<SortedItem> items;
    for (const SortedItem& item : m_world.sorted) {
      if (Sees(camera, *item.node)) items.push_back(item);
    }
    for (const Ref<Canvas>& canvas : m_canvases) {
      const Canvas& root = canvas->Root();
      // A world canvas is seen by its root's layer and subject; one tied to a camera goes to that
      // camera whatever its mask. Overlay canvases match neither.
      if (root.mode == CanvasMode::World ? Sees(camera, root.Owner()) : root.ViewCamera().Get() == &camera) {
        items.push_back({canvas.Get(), &root.Owner(), canvas->sortingOrder});
      }
    }
    // Larger is nearer: for an unturned camera, z = 10 gives -10 and z = 2 gives -2, so the
    // farther is drawn first. The camera's own position would shift all alike and is left out.
    const Vec3 backward = camera.Owner().Rotation() * Vec3(0, 0, -1);
    for (SortedItem& item : items) item.nearness = glm::dot(item.node->Position(), backward);
    // `sortingOrder` outranks distance. Ties keep the order of gathering, with canvases after the
    // rest.
    std::ranges::stable_sort(items, {},
                             [](const SortedItem& item) { return std::pair(item.order, item.nearness); });
    return items;
  }

  void PaintCamera(const Camera& camera, DrawList& list, Vec2 pixels) {
    // A fully transparent background leaves the list's clear colour as the caller set it.
    if (camera.background.a > 0) list.clear = camera.background;
    Painter painter = PainterFor(list, pixels);
    painter.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    MeshPainter meshes(list, pixels, m_sprites, camera);

    std::vector<const MeshRenderer*> solids = m_world.solids;
    std::erase_if(solids, [&](const MeshRenderer* solid) { return !Sees(camera, solid->Owner()); });
    // Lets solids hide the painter's items that lie behind them; with no solid in view there is
    // nothing to test against.
    if (!solids.empty()) painter.depth = DrawState::Depth::Test;
    for (const MeshRenderer* solid : solids) Guarded([&] { meshes.Paint(*solid); });
    for (const ShadowPlane* plane : m_world.shadowPlanes) {
      if (!Sees(camera, plane->Owner())) continue;
      // Shadows come after all solids, and only solids that this camera sees cast them.
      for (const MeshRenderer* solid : solids) Guarded([&] { meshes.PaintShadow(*solid, *plane); });
    }

    for (const SortedItem& item : SortedFor(camera)) {
      const auto paint = [&](auto* thing) {
        // Chosen at compile time for each type in the variant: what `MeshPainter` can paint goes
        // to it, the rest to `painter`.
        if constexpr (requires { meshes.Paint(*thing); }) {
          meshes.Paint(*thing);
        } else {
          painter.Paint(*thing);
        }
      };
      Guarded([&] { std::visit(paint, item.thing); });
    }
  }

  /// Draws a list once the drawings that it shows have their pixels; its shaders compile meanwhile.
  template <class Target>
  void Submit(const DrawList& list, const Target& target) {
    m_gpu.Prepare(list);
    m_sprites.Finish();
    m_gpu.Draw(list, target);
  }

  // Declared first and so destroyed last, after the sprites and targets below.
  Gpu m_gpu;
  SpriteCache m_sprites;
  std::unordered_map<const RenderTexture*, Target> m_targets;
  DrawList m_overlay, m_screen;

  // These hold for one drawing.
  WorldContents m_world;
  std::vector<Ref<Canvas>> m_canvases;
  /// Drawn pixels per pixel of the game.
  float m_resolution = 1;
  /// Counts the screen's drawings.
  int m_frame = 0;
};

/// Null when the host has no graphics.
Renderer* AcquireRenderer() { return Host::Current().AcquireGraphics() ? &PerRun<Renderer>() : nullptr; }

}  // namespace

void FrameSteps::Draw(Viewport viewport) {
  // Returns before a renderer is made; an empty viewport would also give a resolution of 0.
  if (viewport.width <= 0 || viewport.height <= 0) return;
  if (Renderer* renderer = AcquireRenderer()) renderer->DrawScreen(viewport);
}

void FrameSteps::DrawDetached(const Node& canvas, Viewport viewport) {
  if (Renderer* renderer = AcquireRenderer()) renderer->DrawDetached(*canvas.Get<Canvas>(), viewport);
}

void Camera::Render() {
  Renderer* renderer = targetTexture ? AcquireRenderer() : nullptr;
  if (!renderer) return;
  // Layout must be up to date first, since `DrawNow` gathers the tree and reads its positions as
  // they stand.
  FrameSteps::LayOut();
  renderer->DrawNow(*this);
}

std::shared_ptr<Texture> RenderTexture::ReadBack() const {
  const Renderer* renderer = AcquireRenderer();
  const GpuTarget* target = renderer ? renderer->Find(*this) : nullptr;
  // Reads the latest picture, not the earlier one that the screen may be showing. A texture never
  // drawn gives a new one of its stated size.
  return target ? target->Read() : std::make_shared<Texture>(size.x, size.y);
}

}  // namespace mindloft
