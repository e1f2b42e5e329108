/*
 * Parses the command line, checks the content folder, takes a lock on the data folder and runs the
 * desktop host until it returns. Standard exceptions thrown on that way end in one handler in
 * main, which prints the reason and returns a failure code.
 */
#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "host/common/folder_lock.h"
#include "host/desktop/desktop_host.h"

namespace {

namespace fs = std::filesystem;

fs::path DataFolder() {
  const char *data = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
  // A variable that is set but empty counts as unset, so the lookup goes on to HOME.
  if (data && *data) return fs::absolute(data) / "mindloft";
  if (home && *home) return fs::path(home) / ".local/share/mindloft";
  throw std::runtime_error("neither XDG_DATA_HOME nor HOME says where to keep the game's data");
}

void CheckContent(const fs::path& folder) {
  for (const char* entry :
       {"settings.yaml", "QuestionPoolFile", "scenes", "panels", "parts", "levels", "worlds", "art", "text", "seed",
        "pictures", "fonts", "audio", "Videos"}) {
    if (fs::exists(folder / entry)) continue;
    throw std::runtime_error(
        fmt::format("the game's content is missing: there is no {}", (folder / entry).string()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool development = false;
  std::string scene = "Init";
  fs::path content;

  CLI::App app("Mindloft, a game of trick puzzles.");
  app.set_version_flag("--version", "Mindloft " MINDLOFT_VERSION);
  CLI::Option* dev = app.add_flag("--dev", development, "Run as for a developer, and print the game's log");
  app.add_option("--scene", scene, "The scene to start in")->needs(dev);
  app.add_option("--content", content, "Another content folder than the one beside the program")->needs(dev);
  app.footer(
      "The mouse is a finger; the strip beside the screen names the keys for everything else.\n"
      "Progress and settings.conf are in $XDG_DATA_HOME/mindloft, by default ~/.local/share/mindloft.");
  // The macro returns from main on a bad option and also after --help or --version, so those need
  // no content or data folder.
  CLI11_PARSE(app, argc, argv);

  try {
    if (content.empty()) content = mindloft::ComputerHost::PackagedContent();
    CheckContent(content);
    // Named, so that the lock is held until the block ends; the host is a temporary, destroyed at
    // the end of its own statement and so before the lock.
    const mindloft::FolderLock lock(DataFolder());
    mindloft::DesktopHost(content, DataFolder(), development).Run(scene);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "mindloft: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
