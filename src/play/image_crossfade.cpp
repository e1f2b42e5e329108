/*
 * Blends an image into another sprite by laying a temporary child image over it and moving the two
 * alphas in opposite directions. The child is found by a name made from the image's slot, so a new
 * fade takes over the cover of a running one. A routine on the child watches the animation and
 * clears the cover away however the fade ends.
 */
#include "play/image_crossfade.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace mindloft::ImageDOCrossfade {
namespace {

// Polls because a killed animation does not reach the completion step, which otherwise removes the
// child.
Routine RemoveChildAfter(Animation fade, Ref<Image> child) {
  while (fade.IsPlaying()) co_await NextFrame();
  RemoveTempChildImage(child);
}

}  // namespace

void SetAlpha(Image& image, float alpha) { image.SetAlpha(alpha); }

float GetAlpha(const Image& image) { return image.color.a; }

std::string GetTempChildName(const Image& image) { return fmt::format("TempCloneChild_{}", image.Id().slot); }

Ref<Image> CreateTempChildImage(Image& image) {
  const std::string name = GetTempChildName(image);
  if (const Ref<Node> existing = image.Owner().Find(name)) return existing->Get<Image>();
  const Ref<Node> cover = Node::Create(name, image.Owner());
  // Stretched from corner to corner with no extra size, the cover follows the image's own
  // rectangle.
  cover->SetAnchors(Vec2(0), Vec2(1));
  cover->SetSizeDelta(Vec2(0));
  const Ref<Image> child = cover->Add<Image>();
  child->preserveAspect = image.preserveAspect;
  return child;
}

void RemoveTempChildImage(Ref<Image> childImage) {
  if (!childImage) return;
  childImage->Owner().SetName({});  // A fade that starts within this frame must not find it.
  childImage->Owner().Destroy();
}

Animation DOCrossfadeImage(Image& image, Sprite to, float duration, std::function<void()> OnComplete) {
  const Ref<Image> child = CreateTempChildImage(image);
  child->SetAlpha(0);
  child->SetSprite(to);

  // A fade that is running already gives way: the child is the new one's now.
  Scene::CancelRoutinesUnder(child->Owner());
  const auto blend = [&image, child](float progress) {
    image.SetAlpha(1 - progress);
    child->SetAlpha(progress);
  };
  // The image takes over the child's sprite and alpha before the child goes, so no gap shows. The
  // callback comes last and may start another fade on the same image.
  const auto finish = [&image, child, to, OnComplete] {
    image.SetSprite(to);
    image.SetAlpha(GetAlpha(*child));
    RemoveTempChildImage(child);
    if (OnComplete) OnComplete();
  };
  Animation fade = Animate(child).Value(0, 1, duration, blend).OnComplete(finish).Start();
  // Started after the cancelling above, which would otherwise end this routine too.
  RunRoutine(child, RemoveChildAfter(fade, child));
  return fade;
}

}  // namespace mindloft::ImageDOCrossfade
