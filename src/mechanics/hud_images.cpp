#include "mechanics/hud_images.h"

#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace mindloft::Hud {
namespace {

/// On a level: keeps a picture of the HUD hidden while the level is shown, and gives it back as soon as it
/// is not, since the next level may start before this one is destroyed.
class HudImageLoan : public Component {
 public:
  Ref<Image> image;

  void OnEnable() override {
    if (image) image->SetEnabled(false);
  }

  void OnDisable() override {
    if (image) image->SetEnabled(true);
  }
};

}  // namespace

std::vector<Ref<Node>> FindAllWithTag(const BaseCellManager& level, std::string_view tag) {
  std::vector<Ref<Node>> found;
  if (level.isPhotoCopy) return found;
  Scene::Top().Walk([&](Node& node) {
    if (node.HasTag(tag)) found.push_back(node);
  });
  return found;
}

void BorrowImage(BaseCellManager& level, Node& piece) {
  const Ref<Image> image = piece.Get<Image>();
  if (!image) return;
  level.Owner().Add<HudImageLoan>()->image = image;
  image->SetEnabled(false);
}

}  // namespace mindloft::Hud
