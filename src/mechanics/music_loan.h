#pragma once

#include "play/base_cell_manager.h"

namespace mindloft {

/// For a level that must be heard in silence: switches the music off, if it is on, while the level is shown,
/// and switches it on again however the level is left. Music that was off stays off.
void SilenceMusic(BaseCellManager& level);
/// Gives the music back now, as the level's pay-off begins.
void GiveMusicBack(BaseCellManager& level);

}  // namespace mindloft
