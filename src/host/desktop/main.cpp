#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "host/desktop/desktop_host.h"

namespace {

namespace fs = std::filesystem;

fs::path DataFolder() {
  const char *data = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
  if (data && *data) return fs::absolute(data) / "mindloft";
  if (home && *home) return fs::path(home) / ".local/share/mindloft";
  throw std::runtime_error("neither XDG_DATA_HOME nor HOME says where to keep the game's data");
}

/// Keeps other copies of the game out of the folder until this process ends.
void Occupy(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0 || access(folder.c_str(), W_OK) != 0) {
    throw std::runtime_error("cannot keep the game's data in " + folder.string());
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("the game is already running on " + folder.string());
  }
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
  CLI11_PARSE(app, argc, argv);

  try {
    if (content.empty()) content = mindloft::ComputerHost::PackagedContent();
    CheckContent(content);
    Occupy(DataFolder());
    mindloft::DesktopHost(content, DataFolder(), development).Run(scene);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "mindloft: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
