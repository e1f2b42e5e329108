/*
 * Loads pictures through FileUtilities; GetTexture, which also serves GetCacheSprite, holds the
 * latest in `texture`, while LoadLocalTexture goes past it.
 */
#include "app/files/app_utilities.h"

#include "app/files/file_utilities.h"

namespace mindloft {

REGISTER(AppUtilities)

Sprite AppUtilities::GetCacheSprite(const std::string& url, int /*textureWidth*/, int /*textureHeight*/) {
  return Sprite(GetTexture(url));
}

std::shared_ptr<Texture> AppUtilities::GetTexture(const std::string& url) {
  if (!FileUtilities::IsFileExist(url)) return FileUtilities::GetTexture(url);
  // Letting go first means this hold does not keep the old picture in memory while the new one is
  // decoded.
  texture.reset();
  texture = FileUtilities::GetTexture(url);
  return texture;
}

Routine AppUtilities::LoadLocalTexture(std::string url, std::shared_ptr<Texture>& receivingImage) {
  co_await NextFrame();
  if (std::shared_ptr<Texture> loaded = FileUtilities::GetTexture(url)) receivingImage = std::move(loaded);
}

}  // namespace mindloft
