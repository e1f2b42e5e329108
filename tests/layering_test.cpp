// The layers of the code, as the architecture draws them: each includes only what stands below it.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "engine/platform/files.h"
#include "playtest/driver/scripted_host.h"

namespace mindloft {
namespace {

namespace fs = std::filesystem;

/// From the bottom up; `play` and `meta` are one layer, since the map opens levels and levels return to it.
const std::map<std::string, int> Layers{{"engine", 0}, {"app", 1},       {"services", 2}, {"play", 3},
                                        {"meta", 3},   {"mechanics", 4}, {"levels", 5}};
/// The start-up component has to name the services that it starts.
constexpr char StartUp[] = "app/app_initializer.cpp";

bool LibraryAllowedInEngineHeader(const std::string& header) {
  return header.find_first_of("./") == std::string::npos || header.starts_with("glm/") ||
         header.starts_with("fmt/") || header == "nlohmann/json_fwd.hpp";
}

/// "file:line: include" for each include of `sources` that runs up a layer, or into a host, and each library
/// that a public header of the engine lets out.
std::vector<std::string> WrongIncludes(const fs::path& sources) {
  static const std::regex ours(R"(^\s*#\s*include\s+"([a-z_]+)/[^"]+")"), library(R"(^\s*#\s*include\s+<([^>]+)>)");
  std::vector<std::string> wrong;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
    const fs::path file = fs::relative(entry.path(), sources);
    const auto layer = Layers.find(file.begin()->string());
    if (!entry.is_regular_file() || layer == Layers.end()) continue;
    std::ifstream in(entry.path());
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::smatch include;
      bool fine = true;
      if (std::regex_search(line, include, ours)) {
        const auto to = Layers.find(include[1]);
        fine = to == Layers.end() ? include[1] != "host" && include[1] != "playtest"
                                  : to->second <= layer->second || file == StartUp;
      } else if (layer->first == "engine" && file.extension() == ".h" && std::regex_search(line, include, library)) {
        fine = LibraryAllowedInEngineHeader(include[1]);
      }
      if (!fine) wrong.push_back(fmt::format("{}:{}: {}", file.string(), number, line));
    }
  }
  std::ranges::sort(wrong);
  return wrong;
}

TEST(Layering, FindsAnIncludeThatRunsUpALayer) {
  TemporaryFolder sources;
  const std::pair<std::string, std::string> files[] = {
      {"engine/scene/node.h", "#include <vector>\n#include <glm/vec2.hpp>\n#include <SDL.h>\n"},
      {"engine/render/painter.cpp", "#include <SDL.h>\n#include \"engine/scene/node.h\"\n"},
      {"app/settings.cpp", "#include \"engine/scene/node.h\"\n  #include \"meta/map/map.h\"\n"},
      {StartUp, "#include \"services/notification_manager.h\"\n"},
      {"meta/map.cpp", "#include \"play/game_manager.h\"\n#include \"mechanics/moves.h\"\n"},
      {"play/game_manager.cpp", "#include \"meta/map.h\"\n"},
      {"levels/first/doors.cpp", "#include \"mechanics/moves.h\"\n#include \"host/desktop/speaker.h\"\n"}};
  for (const auto& [name, text] : files) {
    fs::create_directories((sources.Path() / name).parent_path());
    WriteFileWhole(sources.Path() / name, text);
  }
  EXPECT_THAT(WrongIncludes(sources.Path()),
              testing::ElementsAre("app/settings.cpp:2:   #include \"meta/map/map.h\"",
                                   "engine/scene/node.h:3: #include <SDL.h>",
                                   "levels/first/doors.cpp:2: #include \"host/desktop/speaker.h\"",
                                   "meta/map.cpp:2: #include \"mechanics/moves.h\""));
}

TEST(Layering, HoldsInTheGame) { EXPECT_THAT(WrongIncludes(MINDLOFT_SOURCES), testing::IsEmpty()); }

}  // namespace
}  // namespace mindloft
