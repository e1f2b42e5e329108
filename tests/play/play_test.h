#pragma once

#include "engine/ui/label.h"
#include "play/base_cell_manager.h"
#include "play/game_manager.h"
#include "support/game_test.h"

namespace mindloft {

/// The game as a player meets it in a level of the road.
class PlayTest : public GameTest {
 protected:
  /// Long enough for the stand-in advertisement to end and its reward to be paid.
  static constexpr float AdSeconds = 2.2f;

  /// Launches with the road passed up to `opened` and that purse, and plays `level`.
  void StartIn(int level, int opened, int coins = 50, int hints = 0, int skips = 0) {
    StartOnMap(opened, [=](UserProfile& profile) {
      profile.Coin = coins;
      profile.Hint = hints;
      profile.Skip = skips;
    });
    Enter(level);
  }

  void Enter(int level) {
    Game().SetActiveLevel(level);
    Game().GetLevel();
    Wait(0.5f);
    ASSERT_EQ(State(), GameState::Playing);
  }

  void Win() {
    ASSERT_TRUE(PlaySolution());
    WaitFor(GameState::LevelUp);
    Wait(0.5f);
  }

  void BuyHint() { Play("tap HintButton \n wait CloseHintButton \n tap CloseHintButton"); }

  static GameManager& Game() { return GameManager::Instance(); }
  static BaseCellManager& Logic() { return *Game().GetPrepareLevelGO()->Get<BaseCellManager>(); }
  std::string TextOf(std::string_view path) const { return Get<Label>(path)->Text(); }

  static std::vector<int> Numbers(const std::vector<Level>& levels) {
    std::vector<int> numbers;
    for (const Level& level : levels) numbers.push_back(level.LN);
    return numbers;
  }
};

}  // namespace mindloft
