#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "playtest/driver/game_playtest.h"

/// The driver's commands. Each prints one JSON object a line, and returns false if anything fell short.
namespace mindloft::Commands {

struct Options : PlaytestOptions {
  /// When empty, all levels are meant.
  std::vector<int> questions;
  /// Where pictures go; none are drawn when it is empty.
  std::filesystem::path shots;
  /// How many levels are played at a time, each in a process of its own.
  int jobs = 1;
};

/// Stands for the map where a command takes questions.
inline constexpr int MapQuestion = 0;

bool List(const Options& options);
bool Solve(const Options& options);
bool Run(const Options& options, const std::filesystem::path& script);
bool Road(const Options& options);
bool Monkey(const Options& options, float seconds);
bool Bench(const Options& options);
/// Draws the first frame of the game's main scene, or with `bare` of an empty window, and returns. `bench`
/// times it in a process of its own.
bool FirstFrame(const Options& options, bool bare);
/// Lays the given `views` of each level side by side, from the pictures in `folder`. Levels that lack one are
/// first played there, as `solve --shots` would.
bool Sheet(const Options& options, const std::filesystem::path& folder,
           const std::vector<std::string>& views);

/// One game under test, and what went wrong in it.
class Trial : public GamePlaytest {
 public:
  explicit Trial(const Options& options) : GamePlaytest(options), m_shots(options.shots) {}

  /// Runs `work`; what it throws is a problem of that `stage`, and gives false.
  bool Attempt(std::string_view stage, const std::function<void()>& work);
  /// Plays the open question's solution; throws unless it wins.
  void Win();
  /// The buttons outside the level that can be pressed now.
  std::vector<Ref<Node>> PanelButtons() const;
  /// Taps a panel that stands in the player's way, as its own button offers. False when there is none.
  bool DismissPanel();

  bool TakesShots() const { return !m_shots.empty(); }
  /// Saves "QUESTION-VIEW.png" if pictures are wanted.
  void Snap(int question, std::string_view view);
  /// Ends the game and prints `result` with the count of errors and what they were. True when there were
  /// none.
  bool Report(nlohmann::ordered_json result);

 private:
  std::filesystem::path m_shots;
  std::vector<std::string> m_problems;
};

void Print(const nlohmann::ordered_json& line);
/// The chosen questions, or else those of all levels, after the map if `withMap`.
std::vector<int> ChosenQuestions(const Options& options, bool withMap = false);
/// Plays every level in order from a first launch, through the map, windows and win panels, calling
/// `eachFrame` after every frame. The levels passed; what went wrong is the game's problem.
int PlayRoad(Trial& game, const std::function<void()>& eachFrame = {});
/// Calls `play` for each question, `jobs` at a time. True when it was for all.
bool ForEach(const std::vector<int>& questions, int jobs, const std::function<bool(int question)>& play);

}  // namespace mindloft::Commands
