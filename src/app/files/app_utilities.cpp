#include "app/files/app_utilities.h"

#include "app/files/file_utilities.h"

namespace mindloft {

REGISTER(AppUtilities)

Sprite AppUtilities::GetCacheSprite(const std::string& url, int /*textureWidth*/, int /*textureHeight*/) {
  return Sprite(GetTexture(url));
}

std::shared_ptr<Texture> AppUtilities::GetTexture(const std::string& url) {
  std::shared_ptr<Texture> loaded = FileUtilities::GetTexture(url);
  if (loaded) texture = loaded;
  return loaded;
}

Routine AppUtilities::LoadLocalTexture(std::string url, std::shared_ptr<Texture>& receivingImage) {
  co_await NextFrame();
  if (std::shared_ptr<Texture> loaded = FileUtilities::GetTexture(url)) receivingImage = std::move(loaded);
}

}  // namespace mindloft
