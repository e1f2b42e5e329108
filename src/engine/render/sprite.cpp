#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "engine/content/binder.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

namespace mindloft {
namespace {

/// Each picture is read once while anything shows it, and let go with the last sprite and copy of it.
struct Pictures {
  std::unordered_map<std::string, std::weak_ptr<Picture>> byName;
};

/// Empty when there is no such picture. A name cannot lead out of its folder.
std::filesystem::path FileOf(const std::string& name) {
  if (name.find("..") != std::string::npos) return {};
  const bool ofTheSet = name.find('/') == std::string::npos;
  // A drawing of our own in art/set/ stands in for the picture of the set that has its name.
  const std::string ours = ofTheSet ? "art/set/" + name : std::string();
  for (const std::string& stem : {ours, (ofTheSet ? "pictures/" : "art/") + name}) {
    if (stem.empty()) continue;
    for (const char* extension : {".svg", ".png"}) {
      std::filesystem::path file = Content::Path(stem + extension);
      if (std::error_code error; std::filesystem::is_regular_file(file, error)) return file;
    }
  }
  return {};
}

}  // namespace

void Picture::Open() {
  if (std::exchange(m_opened, true)) return;
  const std::filesystem::path file = FileOf(m_name);
  std::ostringstream stream;
  stream << std::ifstream(file, std::ios::binary).rdbuf();
  std::string bytes = std::move(stream).str();

  if (file.extension() == ".png") {
    m_bitmap = Texture::Decode(bytes);
    if (m_bitmap) m_size = {m_bitmap->Width(), m_bitmap->Height()};
  } else if (pugi::xml_document document; document.load_string(bytes.c_str())) {
    const pugi::xml_node root = document.child("svg");
    const Vec2 size(root.attribute("width").as_float(), root.attribute("height").as_float());
    std::string numbers = root.attribute("viewBox").as_string();
    std::ranges::replace(numbers, ',', ' ');
    std::istringstream viewBox(numbers);
    float view[4] = {0, 0, 0, 0};
    for (float& number : view) viewBox >> number;
    if (size.x > 0 && size.y > 0 && view[2] > 0 && view[3] > 0) {
      m_size = size;
      m_viewOrigin = {view[0], view[1]};
      m_viewSize = {view[2], view[3]};
      m_rootEnd = bytes.find('>', bytes.find("<svg"));
      m_drawing = std::move(bytes);
    }
  }
  if (!m_bitmap && m_drawing.empty())
    Log::Fault(fmt::format("the picture '{}' is missing or damaged", m_name));
}

Vec2 Picture::Size() {
  Open();
  return m_size;
}

const std::shared_ptr<Texture>& Picture::Bitmap() {
  Open();
  return m_bitmap;
}

std::optional<Vec2> Picture::SizeAt(int pixels) {
  Open();
  if (m_drawing.empty()) return std::nullopt;
  // Whole pixels on both sides keep pictures that abut free of seams.
  return glm::max(glm::round(m_size * (pixels / std::max(m_size.x, m_size.y))), 1.f);
}

std::string Picture::Source(Vec2 size, int top, int rows) const {
  // The reader lets later attributes win, and a band is the same drawing seen through a lower window.
  const float unitsPerRow = m_viewSize.y / size.y;
  std::string source = m_drawing;
  source.insert(
      m_rootEnd,
      fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")", size.x, rows,
                  m_viewOrigin.x, m_viewOrigin.y + top * unitsPerRow, m_viewSize.x, rows * unitsPerRow));
  return source;
}

Sprite::Sprite(const std::string& name) {
  if (name.empty()) return;
  std::weak_ptr<Picture>& known = PerRun<Pictures>().byName[name];
  m_picture = known.lock();
  if (!m_picture) known = m_picture = std::make_shared<Picture>(name);
}

bool Sprite::Exists(const std::string& name) { return !FileOf(name).empty(); }

std::string Sprite::Name() const { return m_picture ? m_picture->Name() : std::string(); }

Vec2 Sprite::Size() const {
  if (m_picture) return m_picture->Size();
  return m_texture ? Vec2(m_texture->Width(), m_texture->Height()) : Vec2(0);
}

std::shared_ptr<const Texture> Sprite::Bitmap() const { return m_picture ? m_picture->Bitmap() : m_texture; }

void Read(const Data& data, Sprite& sprite, Binder& binder) {
  sprite = data.IsNull() ? Sprite() : Sprite(data.Text());
  if (sprite && binder.IsChecking() && !Sprite::Exists(data.Text())) {
    data.Fail(fmt::format(
        "unknown picture '{}'; expected a name from the picture set, or folder/name from art", data.Text()));
  }
}

}  // namespace mindloft
