// Paints the seed pictures that seed/pictures.yaml describes.

#include <SDL_image.h>

#include "app/files/file_utilities.h"
#include "content/steps.h"
#include "engine/platform/files.h"

namespace mindloft {
namespace {

namespace fs = std::filesystem;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The side of one picture of a row, and the margin round each, in pixels.
constexpr int Side = 160, Margin = 24;

Surface Rasterize(const Data& name, const fs::path& packaged) {
  // A missing file and an empty one both end up as an empty string, and so fail alike.
  const std::string svg = ReadFileWhole(packaged / "pictures" / (name.Text() + ".svg")).value_or("");
  if (svg.empty()) name.Fail("unknown picture '" + name.Text() + "'");
  // The stream reads `svg` in place, so the string must outlive it; the loader does not close the
  // stream.
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  Surface picture(IMG_LoadSizedSVG_RW(stream, Side, Side), SDL_FreeSurface);
  SDL_RWclose(stream);
  if (!picture) name.Fail(SDL_GetError());
  return picture;
}

}  // namespace

// A mistake stops the step at once; sheets saved before it stay.
void BuildSeedPictures(const fs::path& source, const fs::path& packaged) {
  const Data list = Data::Load(source / FileUtilities::SeedFolder / "pictures.yaml");
  for (const auto& [name, row] : list.Entries()) {
    const std::vector<Data> pictures = row.OneOrMany();
    // Three pictures make 24 + 3 * 184 = 576 pixels, with one margin between neighbours and one at
    // each end.
    const int width = Margin + static_cast<int>(pictures.size()) * (Side + Margin);
    const Surface sheet(
        SDL_CreateRGBSurfaceWithFormat(0, width, Side + 2 * Margin, 24, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 0xFF, 0xF8, 0xEC));
    SDL_Rect place{Margin, Margin, Side, Side};
    for (const Data& picture : pictures) {
      // The temporary surface lives until the end of this statement, long enough for the copy.
      SDL_BlitSurface(Rasterize(picture, packaged).get(), nullptr, sheet.get(), &place);
      place.x += Side + Margin;
    }
    const fs::path file = packaged / FileUtilities::SeedFolder / name;
    // An entry's name may contain folders, which saving does not create.
    fs::create_directories(file.parent_path());
    if (IMG_SavePNG(sheet.get(), file.c_str()) != 0) row.Fail(SDL_GetError());
  }
}

}  // namespace mindloft
