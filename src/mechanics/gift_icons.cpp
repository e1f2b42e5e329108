#include "mechanics/gift_icons.h"

#include "mechanics/hud_props.h"

namespace mindloft {

void GiftIconsCellManager::OnStart() {
  Super::OnStart();
  const std::pair<Ref<Node>, const char*> gifts[] = {{gift1, "GiftIcoRewarded"}, {gift2, "GiftIcoInsta"}};
  for (const auto& [gift, tag] : gifts) {
    const Ref<Node> icon = Hud::FindWithTag(*this, tag);
    if (gift && icon) Hud::Dock(*gift, *icon);
  }
}

void GiftIconsCellManager::NextStep() { CountStep(*this); }

void GiftIconsCellManager::Unpin(Node& gift) { Hud::Undock(gift); }

REGISTER(GiftIconsCellManager)

}  // namespace mindloft
