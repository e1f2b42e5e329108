#pragma once

#include "engine/ui/image.h"

namespace mindloft {

/// A picture in the world, as large as its node's rectangle, for the cameras that see its node's layer.
/// Without a sprite it shows nothing.
class SpriteRenderer : public Image {
  COMPONENT(SpriteRenderer, Image)

 public:
  void BuildMesh(MeshBuffer& mesh) override;
};

}  // namespace mindloft
