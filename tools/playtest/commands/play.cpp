// The commands that play by a script: list, solve, run and road.

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/content/template.h"
#include "engine/platform/files.h"
#include "play/base_cell_manager.h"
#include "play/game_manager.h"
#include "playtest/commands/commands.h"

namespace mindloft::Commands {
namespace {

/// How long doing nothing, and the mistake, are watched for a win.
constexpr float IdleSeconds = 6;
/// The mistake's answer shows about this long after it.
constexpr float ReactionSeconds = 0.3f;
/// The pay-off has played this long after a success, and the win panel has not yet covered it.
constexpr float PayOffSeconds = 1.35f;
/// How long the way from one level to the next may take.
constexpr float WaySeconds = 60;

// True for a script that time alone wins, such as "wait 3" and "wait 2" on two lines. An empty
// script counts as one too; a blank line among the others does not.
bool OnlyWaits(const std::string& script) {
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("wait ")) return false;
  }
  return true;
}

// Throws on a win, so it must run inside an `Attempt`, which records that as a problem of its
// stage.
void ExpectNoWin(Trial& game) {
  if (game.WaitUntil([&] { return game.IsSolved(); }, IdleSeconds)) throw StepError("the level is won");
}

/// Solves the level with pictures. `stepFrames` is how long its steps take.
void Photograph(Trial& game, int question, int stepFrames) {
  game.OpenQuestion(question);
  // Set after the level has opened, so that `frame` counts from the first step, as `stepFrames`
  // did. With 90 step frames "mid" is taken at frame 45, with 1 at frame 1.
  game.afterFrame = [&, frame = 0, solvedFrames = 0]() mutable {
    if (++frame == (stepFrames + 1) / 2) game.Snap(question, "mid");
    // `solvedFrames` grows only while the level is solved, and the equality lets the picture be
    // taken just once.
    if (game.IsSolved() && ++solvedFrames == game.FramesIn(PayOffSeconds)) game.Snap(question, "solved");
  };
  game.Win();
  game.Wait(PayOffSeconds);
}

// Takes one level through its stages in a single game. A stage that fails is kept as a problem, so
// the result can be false though "solved" is printed as true, for instance when doing nothing
// wins.
bool SolveOne(const Options& options, int question) {
  Trial game(options);
  LevelScript script;
  int stepFrames = 0;
  const bool opens = game.Attempt("opening", [&] {
    game.Launch("");
    script = LevelScript::Load(question);
    game.OpenQuestion(question);
    game.Snap(question, "start");
  });
  // Without a loaded script and an open level the later stages have nothing to play.
  if (!opens) return game.Report({{"question", question}, {"solved", false}});

  bool solved = game.Attempt("solution", [&] {
    // Counts the frames of the steps alone; the wait for the win is left out, as the counter is
    // removed before it. The pictures need this number, hence their second play.
    game.afterFrame = [&] { ++stepFrames; };
    game.Play(script.solution);
    game.afterFrame = nullptr;
    if (!game.WaitUntilSolved()) throw StepError("the level is not won");
    game.WaitFor(GameState::LevelUp);
  });
  if (!solved) game.Snap(question, "stuck");
  if (solved && game.TakesShots()) game.Attempt("pictures", [&] { Photograph(game, question, stepFrames); });

  // A solution made of waits is itself doing nothing, so there a win is right.
  if (!OnlyWaits(script.solution)) {
    game.Attempt("doing nothing", [&] {
      game.OpenQuestion(question);
      ExpectNoWin(game);
    });
  }
  const bool mistaken = game.Attempt("mistake", [&] {
    if (script.mistake.empty()) throw StepError("the level's file has none");
    game.OpenQuestion(question);
    game.Play(script.mistake);
    game.Wait(ReactionSeconds);
    // Taken before `LetGo`, so the picture shows the level as the mistake's steps left it.
    game.Snap(question, "mistake");
    game.LetGo();
    ExpectNoWin(game);
  });
  if (solved && mistaken) {
    // The level is not opened anew: the solution must still win from the state the mistake has led
    // to. A failure here turns `solved` back to false.
    solved = game.Attempt("solution after the mistake", [&] { game.Win(); });
    if (!solved) game.Snap(question, "stuck");
  }
  return game.Report({{"question", question}, {"solved", solved}});
}

/// Taps through whatever lies between two levels, until `arrived` holds with nothing in the way.
void MakeWay(Trial& game, int level, const std::function<bool()>& arrived) {
  constexpr float LookSeconds = 0.5f, MapPatience = 4;
  const std::string levelButton = fmt::format("Level{}", level);
  float idle = 0;
  // At most 120 looks of half a second. Only these waits are counted, not the time that taps take.
  for (float spent = 0; spent < WaySeconds; spent += LookSeconds) {
    game.Wait(LookSeconds);
    idle = game.DismissPanel() ? 0 : idle + LookSeconds;
    // A look that had to dismiss a panel sets `idle` to 0 and so never counts as arrival.
    if (idle > 0 && arrived()) return;
    // Taps the level's button only after eight looks in a row without a panel, as the game may
    // still move on by itself. The reset then gives the tap as long to take effect.
    if (idle >= MapPatience && game.CanTouch(levelButton)) {
      game.Play("tap " + levelButton);
      idle = 0;
    }
  }
  std::string buttons;
  for (const Ref<Node>& button : game.PanelButtons()) buttons += ' ' + button->Name();
  throw StepError(
      fmt::format("no way leads on from the state {}, with the buttons{}", NameOf(game.State()), buttons));
}

}  // namespace

bool List(const Options& options) {
  const std::vector<int> questions = ChosenQuestions(options);
  Playtest game(options);
  game.Launch("");
  const std::vector<int> road = LevelScript::Road();
  const Ref<Node> shelf = Node::Create("Shelf");
  // Switched off before the first level is hung under it, for the levels are only asked for their
  // logic's type, not played.
  shelf->SetActive(false);
  for (const int question : questions) {
    const Ref<Node> level = Instantiate(Template::Load(LevelScript::Load(question).templateKey), shelf);
    const auto place = std::ranges::find(road, question);
    Print({{"question", question},
           {"level", place == road.end() ? 0 : place - road.begin() + 1},
           {"logic", level->Get<BaseCellManager>()->Type().name}});
  }
  return game.host.faults.empty();
}

bool Solve(const Options& options) {
  return ForEach(ChosenQuestions(options), options.jobs,
                 [&](int question) { return SolveOne(options, question); });
}

bool Run(const Options& options, const std::filesystem::path& script) {
  // Read before a game is made, so a wrong path costs no launch; the exception goes up to the
  // caller.
  const std::optional<std::string> steps = ReadFileWhole(script);
  if (!steps) throw std::runtime_error("cannot read " + script.string());
  Trial game(options);
  const int question = options.questions.empty() ? MapQuestion : options.questions.front();
  bool solved = false;
  game.Attempt("script", [&] {
    question == MapQuestion ? game.Start() : game.OpenQuestion(question);
    game.Snap(question, "start");
    // Keeps a win once seen, even if the script then leaves the level. A script without a win is
    // no failure.
    game.afterFrame = [&] { solved = solved || game.IsSolved(); };
    game.Play(*steps);
    game.Snap(question, solved ? "solved" : "end");
  });
  // Profile and state are read before the game goes into the background, so they tell how the
  // script left it. Parsing the text nests the profile as an object instead of a quoted string.
  const auto profile = nlohmann::ordered_json::parse(ToJson(game.Profile()));
  const std::string state(NameOf(game.State()));
  game.host.SetInBackground(true);
  return game.Report({{"state", state}, {"solved", solved}, {"errors", 0}, {"profile", profile}});
}

int PlayRoad(Trial& game, const std::function<void()>& eachFrame) {
  std::vector<int> road;
  bool onTheWay = game.Attempt("launch", [&] {
    game.afterFrame = eachFrame;
    game.Start();
    road = LevelScript::Road();
  });
  int passed = 0;
  while (onTheWay && passed < std::ssize(road)) {
    // Positions count from 1: at the start, with a road of 7 and 3, this is {1, 7}.
    const Level level{passed + 1, road[passed]};
    onTheWay = game.Attempt(fmt::format("level {} (question {})", level.LN, level.LQ), [&] {
      game.afterFrame = eachFrame;
      MakeWay(game, level.LN, [&] { return game.State() == GameState::Playing; });
      if (GameManager::Instance().ActiveLevel != level) throw StepError("another level has opened");
      game.Snap(level.LQ, "start");
      game.Win();
      game.WaitFor(GameState::LevelUp);
      if (!std::ranges::count(game.Profile().PassedLevels, level)) throw StepError("the win is not recorded");
      // Comes last, so a level counts only when it was the right one, was won and stands in the
      // profile. The first failure ends the loop.
      ++passed;
    });
    if (!onTheWay) game.Snap(level.LQ, "stuck");
  }
  // Skipped after a failure and for an empty road, where no level has led back to the map.
  if (onTheWay && passed > 0) {
    game.Attempt("after the last level", [&] {
      game.afterFrame = eachFrame;
      MakeWay(game, passed + 1, [&] { return game.State() == GameState::Map; });
      game.Wait(IdleSeconds);
      game.Snap(MapQuestion, "end");
    });
  }
  return passed;
}

bool Road(const Options& options) {
  Trial game(options);
  const int passed = PlayRoad(game);
  return game.Report({{"passed", passed}});
}

}  // namespace mindloft::Commands
