#pragma once

#include "playtest/driver/game_playtest.h"
#include "support/engine_test.h"

namespace mindloft {

/// The whole game, not yet launched: a test sets up `host`, then calls `Start` for a first launch,
/// `StartOnMap` for a prepared profile, or `OpenQuestion`.
using GameTest = PlaytestFixture<GamePlaytest>;

}  // namespace mindloft
