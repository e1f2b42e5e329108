/*
 * Plays one trial stage by stage, gathers what went wrong, and prints the outcome as one line of
 * JSON. `Attempt` turns exceptions into problems, so a caller can go on after a failed stage, and
 * `Report` ends the game before it counts them. The free functions choose the questions and spread
 * them over child processes, whose exit status tells the parent how each one went.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "app/profile_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "play/base_cell_manager.h"
#include "playtest/commands/commands.h"
#include "playtest/driver/place.h"

namespace mindloft::Commands {
namespace {

using Json = nlohmann::ordered_json;

/// How the names begin of the buttons that lead on from a panel, the player's favourite first.
constexpr std::string_view WaysOn[] = {
    "Stay",         "WheelClaim",        "Spin",     "ChestButton", "NextButton", "NoThanks", "ClaimGift",
    "InfoContinue", "QuickInfoContinue", "Continue", "NotNow",      "RefuseAds",  "Cancel",   "PlayButton",
    "Close",        "FinalContinue"};

}  // namespace

bool Trial::Attempt(std::string_view stage, const std::function<void()>& work) {
  bool done = false;
  try {
    work();
    done = true;
  } catch (const std::exception& error) {
    m_problems.push_back(fmt::format("{}: {}", stage, error.what()));
  }
  // Reached after a failure too, so a hook that this stage set, and whatever it refers to, is not
  // called during the next one.
  afterFrame = nullptr;
  return done;
}

void Trial::Win() {
  if (!PlaySolution()) throw StepError("the level is not won");
}

std::vector<Ref<Node>> Trial::PanelButtons() const {
  std::vector<Ref<Node>> buttons;
  for (const Ref<Button>& button : Scene::FindAllOfType<Button>()) {
    Node& node = button->Owner();
    // A button under a `BaseCellManager` is part of the puzzle and not of a panel, so tapping it
    // could change the level.
    if (!node.GetInParents<BaseCellManager>() && button->Interactable() && IsTouchable(node))
      buttons.push_back(node);
  }
  return buttons;
}

bool Trial::DismissPanel() {
  const std::vector<Ref<Node>> buttons = PanelButtons();
  // The names are the outer loop, so their order decides and not that of the buttons: with "Close"
  // and "Stay" both on show, "Stay" is tapped.
  for (const std::string_view name : WaysOn) {
    for (const Ref<Node>& button : buttons) {
      if (!button->Name().starts_with(name)) continue;
      // `IsTouchable` let through only nodes whose middle can be projected, so there is a place to
      // take.
      const Vec2 position = Place::Of(*button)->Position();
      // A script counts y from the top but `Position` from the bottom: on a screen 1000 high, 300
      // becomes 700.
      Play(fmt::format("tap {},{}", position.x, host.ScreenSize().y - position.y));
      return true;
    }
  }
  return false;
}

void Trial::Snap(int question, std::string_view view) {
  if (TakesShots()) Shoot().Save(m_shots / fmt::format("{}-{}.png", question, view));
}

bool Trial::Report(Json result) {
  // Comes first so that errors logged while the game ends are counted as well.
  host.Shutdown();
  for (const std::string& line : host.errorLines) m_problems.push_back("error: " + line);
  // Progress that the game could not keep fails the trial, however well it played.
  const auto unsaved = std::ranges::find_if(
      host.logLines, [](const std::string& line) { return line.starts_with(ProfileManager::NotSaved); });
  if (unsaved != host.logLines.end()) m_problems.push_back(*unsaved);
  // Counted before the first fault joins the list, or it would count twice. Two problems and three
  // faults give 5 errors but three listed problems.
  const size_t errors = m_problems.size() + host.faults.size();
  result["errors"] = errors;
  if (!host.faults.empty()) m_problems.push_back("fault: " + host.faults.front());
  if (!m_problems.empty()) result["problems"] = m_problems;
  Print(result);
  return errors == 0;
}

void Print(const Json& line) {
  // Log text may hold broken UTF-8, on which `dump` would throw by default.
  fmt::print("{}\n", line.dump(-1, ' ', false, Json::error_handler_t::replace));
  // Text left in the buffer would be copied into the next forked child and printed again when that
  // exits.
  std::fflush(stdout);
}

std::vector<int> ChosenQuestions(const Options& options, bool withMap) {
  if (!options.questions.empty()) return options.questions;
  // The level files can only be listed while a game runs; an empty scene is enough for that.
  Playtest game(options);
  game.Launch("");
  std::vector<int> questions = LevelScript::AllQuestions();
  if (withMap) questions.insert(questions.begin(), MapQuestion);
  return questions;
}

bool ForEach(const std::vector<int>& questions, int jobs, const std::function<bool(int)>& play) {
  // Counts instead of stopping at the first failure, so the remaining questions are still played.
  if (jobs == 1) return std::ranges::count_if(questions, play) == std::ssize(questions);

  bool allWell = true;
  std::map<pid_t, int> running;
  const auto awaitOne = [&] {
    int status = 0;
    const int question = running.extract(wait(&status)).mapped();
    allWell = allWell && status == 0;
    // A child killed by a signal can no longer report, so the parent prints a failed result for
    // it.
    if (!WIFSIGNALED(status)) return;
    Print({{"question", question},
           {"solved", false},
           {"errors", 1},
           {"problems", {strsignal(WTERMSIG(status))}}});
  };
  for (const int question : questions) {
    // With 4 jobs, the fifth question waits here until one of the first four has ended.
    if (std::ssize(running) == jobs) awaitOne();
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
    // The child must exit here, or it would go on with the loop and fork children of its own.
    if (child == 0) std::exit(play(question) ? EXIT_SUCCESS : EXIT_FAILURE);
    running[child] = question;
  }
  while (!running.empty()) awaitOne();
  return allWell;
}

}  // namespace mindloft::Commands
