#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/memory.h"
#include "engine/render/gpu.h"
#include "engine/render/raster_pool.h"
#include "engine/render/sprite.h"

namespace mindloft {

/// Keeps sprites on the GPU while they are in use, each drawing at about the sizes at which it is shown.
class SpriteCache {
 public:
  /// The frames that a picture is kept for after it was last drawn.
  static constexpr long KeptFrames = 600;
  /// The frames that a picture is kept for once no sprite holds it any more.
  static constexpr long UnheldFrames = 60;

  /// `drawn` is the sprite's size in pixels now, and `atRest` what it would be if no node were scaled
  /// (outside a canvas: without its flourishes): the size that a growing sprite is probably heading for, and
  /// the one that a sprite within an eighth of it is drawn as, whatever the moment of its motion. A drawing
  /// gets no more pixels along its longer side than `screen`, the longer side of what it is drawn into: a
  /// picture larger than that shows only in part. Null for a picture that cannot be read. A drawing made anew
  /// gets its pixels at `Finish`.
  const GpuTexture* Get(const Sprite& sprite, Vec2 drawn, Vec2 atRest, int screen);
  /// Gives every texture that `Get` has handed out its pixels; it comes before a draw list goes to the GPU.
  void Finish() { m_rasters.Finish(); }
  /// Frees what is gone or has not been drawn for a while.
  void Sweep();

 private:
  struct Copy {
    std::unique_ptr<GpuTexture> texture;
    long lastFrame = 0;
  };
  struct Drawing {
    /// Held while its copies are, so that no other picture can come to lie at its address.
    std::shared_ptr<const Picture> picture;
    /// By the pixels along the longer side.
    std::map<int, Copy> copies;
    /// The sizes asked for in `frame` and in the one before it, which tell whether a size is changing.
    std::vector<int> sizes, earlierSizes;
    long frame = 0;
  };
  struct Upload {
    Ref<Texture> source;
    Copy copy;
  };

  const GpuTexture* GetDrawing(const std::shared_ptr<Picture>& picture, int drawn, int atRest, int most);
  const GpuTexture* GetUpload(Texture& texture);

  std::unordered_map<const Picture*, Drawing> m_drawings;
  std::unordered_map<const Texture*, Upload> m_uploads;
  FreedMemory m_freed;
  /// Last, so that its workers stop before the textures that they fill are gone.
  RasterPool m_rasters;
};

}  // namespace mindloft
