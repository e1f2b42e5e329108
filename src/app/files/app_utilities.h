#pragma once

#include <memory>
#include <string>

#include "app/mono_singleton.h"
#include "engine/render/sprite.h"

namespace mindloft {

/// Loads pictures from the data folder, and holds on to the latest one only. A name that has no picture gives
/// an empty result and a log line.
class AppUtilities : public MonoSingleton<AppUtilities> {
  COMPONENT(AppUtilities, MonoSingleton<AppUtilities>)

 public:
  void Initialize() {}
  /// The picture keeps its own size, whatever size is asked for.
  Sprite GetCacheSprite(const std::string& url, int textureWidth, int textureHeight);
  std::shared_ptr<Texture> GetTexture(const std::string& url);
  /// Loads in a later frame. `receivingImage` must outlive the routine, and stays as it is after a failure.
  static Routine LoadLocalTexture(std::string url, std::shared_ptr<Texture>& receivingImage);

 private:
  std::shared_ptr<Texture> texture;
};

}  // namespace mindloft
