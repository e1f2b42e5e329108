#include "mechanics/gift_icons.h"

#include "mechanics/hud_props.h"

namespace mindloft {

void DockOverGiftIcons(const BaseCellManager& level, Ref<Node> rewardedGift, Ref<Node> instaGift) {
  const std::pair<Ref<Node>, const char*> gifts[] = {{rewardedGift, "GiftIcoRewarded"},
                                                     {instaGift, "GiftIcoInsta"}};
  for (const auto& [gift, tag] : gifts) {
    const Ref<Node> icon = Hud::FindWithTag(level, tag);
    if (gift && icon) Hud::Dock(*gift, *icon);
  }
}

}  // namespace mindloft
