/*
 * Keeps a list of the enabled canvases, sorts them for drawing, converts between screen and world
 * positions and fits outermost canvases to their view. Mode and camera are read from `Root`, so
 * nested canvases follow the outermost one. `FitCanvases` repeats the fitting that `OnEnable` does
 * once.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/host.h"
#include "engine/render/camera.h"
#include "engine/ui/mask.h"

namespace mindloft {
namespace {

struct RunningCanvases {
  std::vector<Ref<Canvas>> list;
};

/// The sibling indices from the root down, which compare as the tree is ordered.
std::vector<int> TreePath(const Node& node) {
  // Paths compare element by element, and a shorter one precedes its extensions: {0, 2} comes
  // before {0, 2, 1}, which comes before {0, 3}. A parent is thus drawn before its children.
  std::vector<int> path = node.Parent() ? TreePath(*node.Parent()) : std::vector<int>();
  path.push_back(node.SiblingIndex());
  return path;
}

Ref<Canvas> Outer(const Canvas& canvas) {
  const Ref<Node> parent = canvas.Owner().Parent();
  return parent ? Canvas::Of(*parent) : nullptr;
}

bool IsShown(const Canvas& canvas) {
  const Ref<Canvas> outer = Outer(canvas);
  return canvas.IsEnabled() && (!outer || IsShown(*outer));
}

}  // namespace

REGISTER(Canvas)
REGISTER(Mask)

std::vector<Ref<Canvas>> Canvas::InDrawingOrder() {
  std::vector<Ref<Canvas>> canvases = PerRun<RunningCanvases>().list;
  std::erase_if(canvases,
                [](const Ref<Canvas>& canvas) { return !canvas->SortsByItself() || !IsShown(*canvas); });
  std::ranges::sort(canvases, {}, [](const Ref<Canvas>& canvas) {
    const Ref<Camera> camera = canvas->ViewCamera();
    // Without a camera the depth is infinite, which sorts overlays last and so in front of every
    // canvas with a finite camera depth.
    return std::tuple(camera ? camera->depth : INFINITY, canvas->sortingOrder, TreePath(canvas->Owner()));
  });
  return canvases;
}

const Canvas& Canvas::Root() const {
  const Ref<Canvas> outer = Outer(*this);
  return outer ? outer->Root() : *this;
}

Ref<Camera> Canvas::ViewCamera() const {
  const Canvas& root = Root();
  if (root.mode == CanvasMode::Overlay) return {};
  // In `Camera` mode the canvas's own camera is returned even when empty, which callers treat as
  // an overlay; just a `World` canvas falls back to the main one.
  return root.camera || root.mode == CanvasMode::Camera ? root.camera : Camera::Main();
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
  const Ref<Camera> view = ViewCamera();
  if (!view) return {screen, 0};
  const Ray ray = view->ScreenRay(screen);
  const Vec3 normal = Owner().Rotation() * Vec3(0, 0, 1);
  const float approach = glm::dot(ray.direction, normal);
  // Divides the distance to the plane along its normal by the ray's approach per unit: 10 away at
  // an approach of 0.5 is 20 along the ray. A ray almost parallel to the plane would divide by
  // nearly zero, so it yields its origin.
  return std::abs(approach) < 1e-6f ? ray.origin
                                    : ray.At(glm::dot(Owner().Position() - ray.origin, normal) / approach);
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  const Ref<Camera> view = ViewCamera();
  return view ? view->WorldToScreen(world) : world;
}

void Canvas::OnEnable() {
  PerRun<RunningCanvases>().list.push_back(this);
  Fit();
}

void Canvas::OnDisable() { std::erase(PerRun<RunningCanvases>().list, Ref<Canvas>(this)); }

void Canvas::Fit() {
  if (mode == CanvasMode::World || Outer(*this)) return;
  const Ref<Camera> view = ViewCamera();
  const Vec2 size = view ? view->PixelSize() : Host::Current().ScreenSize();
  const Vec3 position = view ? view->ViewportToWorld(Vec2(0.5f), planeDistance) : Vec3(size / 2.f, 0);
  // Makes one local unit cover one pixel: a view 20 units high over 1000 pixels gives a scale of
  // 0.02.
  const Vec3 scale(view ? view->ViewSize(planeDistance).y / size.y : 1);

  // Each setter makes the whole tree below work out its transforms again.
  Node& node = Owner();
  if (node.Size() != size) node.SetSize(size);
  if (node.LocalScale() != scale) node.SetLocalScale(scale);
  if (view && node.Rotation() != view->Owner().Rotation()) node.SetRotation(view->Owner().Rotation());
  if (node.Position() != position) node.SetPosition(position);
}

void FitCanvases() {
  for (const Ref<Canvas>& canvas : PerRun<RunningCanvases>().list) canvas->Fit();
}

}  // namespace mindloft
