/*
 * Turns a camera's position, rotation and lens into matrices, and converts between the world and a
 * viewport that runs from 0 to 1 on both axes. `ViewSize` underlies the point conversions, the
 * rays and the orthographic projection, so a change there moves them together.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/host.h"
#include "engine/scene/scene.h"

namespace mindloft {

REGISTER(Camera)

void Read(const Data& data, LayerSet& layers, Binder&) {
  layers.bits = 0;
  for (const Data& name : data.OneOrMany()) {
    try {
      layers.bits |= Scene::LayerMask(name.Text());
    } catch (const std::exception& error) {
      name.Fail(error.what());
    }
  }
}

Ref<Camera> Camera::Main() {
  const Ref<Node> node = Scene::FindWithTag("MainCamera");
  const Ref<Camera> camera = node ? node->Get<Camera>() : nullptr;
  return camera && camera->IsEnabled() ? camera : nullptr;
}

Vec2 Camera::PixelSize() const { return targetTexture ? targetTexture->size : Host::Current().ScreenSize(); }

Vec2 Camera::ViewSize(float distance) const {
  // A field of view of 90 degrees at distance 5 gives 2 * 5 * tan(45°) = 10; an orthographic
  // height is the same at any distance.
  const float height =
      2 * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
  return {height * Aspect(), height};
}

Mat4 Camera::ViewMatrix() const {
  // Applied from right to left: the point is first moved by the negated position, then turned
  // back.
  return glm::translate(glm::mat4_cast(glm::inverse(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 half = ViewSize(nearClip) / 2.f;
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                      : glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

Vec3 Camera::ViewportToWorld(Vec2 point, float distance) const {
  return Owner().Position() + Owner().Rotation() * Vec3((point - 0.5f) * ViewSize(distance), distance);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 seen = ViewMatrix() * Vec4(world, 1);
  const Vec2 size = ViewSize(seen.z);
  // In perspective the height is 0 at the camera's own depth; the centre then stands in for a
  // division by zero.
  return {size.y != 0 ? Vec2(seen) / size + 0.5f : Vec2(0.5f), seen.z};
}

Ray Camera::ViewportRay(Vec2 point) const {
  // At distance 0 this is the camera's position in perspective, but a point beside it in an
  // orthographic view, which makes those rays parallel.
  const Vec3 eye = ViewportToWorld(point, 0);
  return {ViewportToWorld(point, nearClip), Normalized(ViewportToWorld(point, farClip) - eye)};
}

}  // namespace mindloft
