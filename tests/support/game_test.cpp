/*
 * Runs a table of short plays against the game and compares failures and outcome.
 */
#include "support/game_test.h"

#include <gtest/gtest.h>

#include <string>

namespace mindloft {

void ExpectPlayedCases(GamePlaytest& game, std::initializer_list<PlayedCase> cases) {
  for (const PlayedCase& run : cases) {
    game.OpenQuestion(run.question);
    int failures = 0;
    // Must follow `OpenQuestion`, because it listens to the level being played at that moment.
    CountFailures(failures);
    game.Play(std::string(run.steps) + "\n wait 1.5");
    const bool solved = run.solved ? game.WaitUntilSolved() : game.IsSolved();
    EXPECT_EQ(failures, run.failures) << run.question << ": " << run.steps;
    EXPECT_EQ(solved, run.solved) << run.question << ": " << run.steps;
  }
}

}  // namespace mindloft
