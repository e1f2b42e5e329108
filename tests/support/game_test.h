#pragma once

#include <initializer_list>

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

/// A few steps played in a level from its opening, and what they must come to.
struct PlayedCase {
  int question;
  const char* steps;
  int failures;
  bool solved;
};

/// Opens each case's level afresh, plays its steps and lets 1.5 s pass; then the level must have failed as
/// often as the case says, and be solved or not. A case that wins is given the final routines' fair time.
void ExpectPlayedCases(GamePlaytest& game, std::initializer_list<PlayedCase> cases);

}  // namespace mindloft
