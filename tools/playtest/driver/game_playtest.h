#pragma once

#include "app/user_profile.h"
#include "play/game_state.h"
#include "playtest/driver/playtest.h"

namespace mindloft {

/// What a level's file says about playing it.
struct LevelScript {
  /// The question numbers of all level files, in rising order. These three need a running game.
  static std::vector<int> AllQuestions();
  /// The questions of the road, from level 1 on.
  static std::vector<int> Road();
  /// Throws a `ContentError` for a question without a file.
  static LevelScript Load(int question);

  /// The key of the template that shows it.
  std::string templateKey;
  /// Steps, one a line.
  std::string solution, mistake;
};

/// A playtest that knows its way round the game's screens.
class GamePlaytest : public Playtest {
 public:
  using Playtest::Playtest;

  /// Launches the game and waits for its first screen, which on fresh data is the first level.
  void Start();
  /// Stores the profile of a player who has passed the road up to `level`, has had the first gift, the info
  /// cards and today's bonus, and has no game running. `change` may alter it and set preferences.
  void PrepareProfile(int level, const std::function<void(UserProfile&)>& change = {});
  /// Starts on the map with such a profile.
  void StartOnMap(int level = 2, const std::function<void(UserProfile&)>& change = {});
  /// Opens a question afresh, on the road or not, and waits until it can be played. With no game running it
  /// first starts one, on a prepared profile if the data is fresh.
  void OpenQuestion(int question);
  /// Plays the open question's own solution. False when the level is not won in a fair time after it.
  bool PlaySolution();

  /// `Idle` before the main scene is there.
  GameState State() const;
  /// Throws a `StepError` when the game does not get there in time.
  void WaitFor(GameState state, float seconds = 10);
  /// Whether the game is showing a success or the win panel after it.
  bool IsSolved() const { return State() == GameState::Success || State() == GameState::LevelUp; }
  /// Gives final routines a fair time.
  bool WaitUntilSolved();
  UserProfile& Profile() const;
};

}  // namespace mindloft
