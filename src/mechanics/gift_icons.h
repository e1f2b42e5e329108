#pragma once

#include "play/base_cell_manager.h"

namespace mindloft {

/// Lays the level's two gift props over the game screen's two gift icons, the one over the advertisement
/// button and the one over the photo button, and keeps them there. A prop whose icon is not on the screen
/// (a photo copy, the daily challenge) stays where the template put it. The icons themselves are left alone.
void DockOverGiftIcons(const BaseCellManager& level, Ref<Node> rewardedGift, Ref<Node> instaGift);

}  // namespace mindloft
