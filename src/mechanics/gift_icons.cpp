#include "mechanics/gift_icons.h"

#include "engine/ui/image.h"

#include "mechanics/hud_images.h"
#include "mechanics/hud_props.h"

namespace mindloft {

void GiftIconsCellManager::OnStart() {
  Super::OnStart();
  const std::pair<Ref<Node>, const char*> gifts[] = {{gift1, "GiftIcoRewarded"}, {gift2, "GiftIcoInsta"}};
  for (const auto& [gift, tag] : gifts) {
    const Ref<Node> icon = Hud::FindWithTag(*this, tag);
    if (!gift || !icon) continue;
    Hud::Dock(*gift, *icon);
    // The gift is the icon now: one taken away leaves no second gift behind it. The icon's picture is its
    // own or, under the photo button, that of its reward, which is not there when sharing pays nothing.
    if (const Ref<Image> picture = icon->GetInChildren<Image>()) Hud::BorrowImage(*this, picture->Owner());
  }
}

void GiftIconsCellManager::NextStep() { CountStep(*this); }

void GiftIconsCellManager::Unpin(Node& gift) { Hud::Undock(gift); }

REGISTER(GiftIconsCellManager)

}  // namespace mindloft
