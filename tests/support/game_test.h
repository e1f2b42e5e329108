#pragma once

#include "play/base_cell_manager.h"
#include "play/game_manager.h"
#include "playtest/driver/game_playtest.h"
#include "support/engine_test.h"

namespace mindloft {

/// The whole game, not yet launched: a test sets up `host`, then calls `Start` for a first launch,
/// `StartOnMap` for a prepared profile, or `OpenQuestion`.
using GameTest = PlaytestFixture<GamePlaytest>;

/// Adds one to `failures` at each failure that the level now being played reports, for as long as it lasts.
inline void CountFailures(int& failures) {
  const Ref<BaseCellManager> level = GameManager::Instance().GetPrepareLevelGO()->Get<BaseCellManager>();
  level->onFailed.Add(level, [&failures] { ++failures; });
}

}  // namespace mindloft
