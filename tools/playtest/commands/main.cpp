/*
 * Reads the command line into locals of `main` and runs the one command it names. The callback of
 * a subcommand runs nothing itself: it stores a function in `command`, which is called once the
 * whole line has been parsed. The lambdas hold the options, the path and the other settings by
 * reference, so they see the parsed values. A mistake in the line ends the program inside
 * `CLI11_PARSE`, before a command starts. A command that returns false and one that throws both
 * end in `EXIT_FAILURE`, the latter with its message on stderr.
 */
#include <fmt/core.h>

#include <ranges>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "playtest/commands/commands.h"

namespace {

/// "start,solved" as its names. One argument, so that questions may follow it.
std::vector<std::string> SplitViews(const std::string& list) {
  std::vector<std::string> views;
  // Empty parts are dropped: "start,,mid," gives "start" and "mid".
  for (const auto& view : std::views::split(list, ',')) {
    if (!view.empty()) views.emplace_back(view.begin(), view.end());
  }
  return views;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace mindloft;
  Commands::Options options;
  std::pair<int, int> screen{1080, 1920};
  std::filesystem::path path;
  float seconds = 30;
  std::string views = "start,solved";
  std::function<bool()> command;

  CLI::App app("Plays Mindloft on a scripted host, without a display. See docs/playtest.md.");
  // Stands before the options and subcommands, since CLI11 hands these settings down as each is
  // created. The fallthrough lets a global option follow the subcommand, as in `solve 12 --fps
  // 30`.
  app.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
  app.add_option("--screen", screen, "The display's size")
      ->delimiter('x')
      ->check(CLI::PositiveNumber)
      ->option_text("WxH [1080x1920]");
  app.add_option("--fps", options.fps, "Simulated frames a second")->check(CLI::Range(1, 1000));
  app.add_option("--seed", options.seed, "The seed of all chance");
  app.add_option("--language", options.language, "The system's language: English or Chinese");
  CLI::Option* data =
      app.add_option("--data", options.data, "Stands for XDG_DATA_HOME; else a temporary folder");
  app.add_option("--shots", options.shots, "A folder for pictures");
  // Refused together with --data, even as `--jobs 1`, for games that run at once would share that
  // one folder.
  app.add_option("--jobs", options.jobs, "Levels played at a time")
      ->check(CLI::Range(1, 256))
      ->excludes(data);
  app.add_flag("--verbose", options.verbose, "Prints the game's log");

  // `run` is captured by value because it is a parameter and ends with this call; `command` lives
  // as long as `main`.
  const auto add = [&](const char* name, const char* help, std::function<bool()> run) {
    return app.add_subcommand(name, help)->callback([&command, run] { command = run; });
  };
  const auto withQuestions = [&](CLI::App* subcommand) {
    subcommand->add_option("QUESTION", options.questions, "All levels by default");
    return subcommand;
  };
  add("list", "Lists the levels", [&] { return Commands::List(options); });
  withQuestions(add("solve", "Plays solutions and mistakes", [&] { return Commands::Solve(options); }));
  CLI::App* run = add("run", "Plays a script file", [&] { return Commands::Run(options, path); });
  run->add_option("SCRIPT", path)->required();
  // An option that fills a vector would go on taking values; the limit to one keeps SCRIPT out of
  // it in `run --question 5 script`.
  run->add_option("--question", options.questions, "Starts in this level")
      ->expected(1)
      ->allow_extra_args(false);
  add("road", "Plays every level in order, from a first launch", [&] { return Commands::Road(options); });
  withQuestions(add("monkey", "Makes random input, then solves", [&] {
    return Commands::Monkey(options, seconds);
  }))->add_option("--seconds", seconds, "Simulated seconds in each level");
  withQuestions(add("bench", "Measures loading and drawing", [&] { return Commands::Bench(options); }));
  bool bare = false;
  add("first-frame", "Launches to the first drawn frame, for bench to time",
      [&] { return Commands::FirstFrame(options, bare); })
      ->group("")
      ->add_flag("--bare", bare, "An empty window instead of the game");
  CLI::App* sheet = add("sheet", "Lays the levels' pictures side by side, playing those that have none",
                        [&] { return Commands::Sheet(options, path, SplitViews(views)); });
  sheet->add_option("DIR", path)->required();
  withQuestions(sheet)->add_option("--views", views,
                                   "Which pictures of a level, such as start,mid,solved,mistake");

  CLI11_PARSE(app, argc, argv);
  options.screen = {screen.first, screen.second};
  try {
    return command() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "mindloft-playtest: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
