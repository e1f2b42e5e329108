#pragma once

#include <functional>
#include <string>

#include "engine/animation/animation.h"
#include "engine/render/sprite.h"

namespace mindloft::ImageDOCrossfade {

void SetAlpha(Image& image, float alpha);
float GetAlpha(const Image& image);

/// Fades the image out while a temporary child that shows `to` fades in, then gives the image that sprite.
/// Killing the animation removes the child and leaves the image as it is then.
Animation DOCrossfadeImage(Image& image, Sprite to, float duration, std::function<void()> OnComplete = {});

/// The image that covers `image` during a cross-fade; made unless it is there.
Ref<Image> CreateTempChildImage(Image& image);
std::string GetTempChildName(const Image& image);
void RemoveTempChildImage(Ref<Image> childImage);

}  // namespace mindloft::ImageDOCrossfade
