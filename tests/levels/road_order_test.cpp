// The order of the road, read from road.yaml and checked against the levels themselves: the gesture that a
// comment names is one the level's own solution makes, and the class and kind come from its logic.

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/content/template.h"
#include "engine/ui/image.h"
#include "play/base_cell_manager.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

/// The gestures a road comment may name, each with the moves of a solution that make it.
const std::map<std::string, std::set<std::string>, std::less<>>& Gestures() {
  static const std::map<std::string, std::set<std::string>, std::less<>> gestures = {
      {"tap", {"tap"}},          {"number buttons", {"tap"}},
      {"drag", {"drag"}},        {"draw", {"drag", "circle"}},
      {"swipe", {"swipe"}},      {"two-finger swipe", {"two-finger swipe"}},
      {"pinch", {"pinch"}},      {"spread", {"spread"}},
      {"twist", {"twist"}},      {"hold", {"hold"}},
      {"tilt", {"tilt"}},        {"turn it upside down", {"upside down"}},
      {"lay it flat", {"flat"}}, {"turn it face down", {"face down"}},
      {"shake", {"shake"}},      {"type", {"type"}},
      {"wait", {"wait"}},
  };
  return gestures;
}

/// A wait this long, with nothing else to do, is a level's gesture in itself.
constexpr float PatientWaitSeconds = 3;

/// The moves that the steps of a solution make, as the road names them.
std::set<std::string> MovesOf(const std::string& solution) {
  std::set<std::string> moves;
  std::istringstream lines(solution);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> words;
    std::istringstream split(line);
    for (std::string word; split >> word;) words.push_back(word);
    // "repeat N STEP" makes the moves of STEP.
    while (words.size() > 2 && words[0] == "repeat") words.erase(words.begin(), words.begin() + 2);
    if (words.empty()) continue;
    // A closing "in SECONDS" times a step and is no place.
    if (words.size() > 2 && words[words.size() - 2] == "in") words.resize(words.size() - 2);
    const std::string& verb = words[0];
    const size_t arguments = words.size() - 1;
    if (verb == "tap" || verb == "drag" || verb == "circle" || verb == "twist" || verb == "shake") {
      moves.insert(verb);
    } else if (verb == "type" || verb == "key") {
      moves.insert("type");
    } else if (verb == "hold" || verb == "press") {
      // Fingers that stay down, with one or more, whether or not they move on afterwards.
      moves.insert("hold");
    } else if (verb == "swipe") {
      moves.insert(arguments > 2 ? "two-finger swipe" : "swipe");
    } else if (verb == "pinch" && arguments == 2) {
      moves.insert(std::stof(words[2]) < 1 ? "pinch" : "spread");
    } else if (verb == "tilt" && arguments == 1) {
      static const std::map<std::string, std::string, std::less<>> poses = {{"left", "tilt"},
                                                                            {"right", "tilt"},
                                                                            {"upside-down", "upside down"},
                                                                            {"face-up", "flat"},
                                                                            {"face-down", "face down"}};
      if (const auto pose = poses.find(words[1]); pose != poses.end()) moves.insert(pose->second);
    } else if (verb == "wait" && arguments == 1 &&
               words[1].find_first_not_of("0123456789.") == std::string::npos &&
               std::stof(words[1]) >= PatientWaitSeconds) {
      moves.insert("wait");
    }
  }
  // Waiting is the gesture only of a level that asks for nothing else.
  if (moves.size() > 1) moves.erase("wait");
  return moves;
}

/// One level on the road, as its comment tells it and as the level itself is.
struct Stop {
  int question = 0;
  int line = 0;
  std::string gesture, backdrop, difficulty;
  /// The class of the level's logic, and its kind: the family it belongs to under `BaseCellManager`, empty
  /// for a plain level or a class of its own.
  std::string logic, kind;
  /// What the solution makes.
  std::set<std::string> moves;

  bool Episode() const { return question > 500 && question <= 524; }
  bool Hard() const { return difficulty == "hard"; }
  std::string Where() const { return fmt::format("road.yaml:{} ({})", line, question); }
};

/// A question line: its number, then a comment of `gesture, backdrop, difficulty` and an optional `; note`.
const std::regex& RoadLine() {
  static const std::regex line(
      R"(^  - (\d+)  # ([a-z][a-z -]*), ([a-z0-9][a-z0-9 -]*), (easy|medium|hard)(; .+)?$)");
  return line;
}

/// Reads the question list of a road file; a line that does not keep the format is a fault with its number.
std::vector<Stop> ReadRoad(std::istream& file, std::vector<std::string>& faults) {
  std::vector<Stop> road;
  bool inQuestions = false;
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    ++number;
    if (line.empty() || line.starts_with('#')) continue;
    if (!line.starts_with(' ')) {
      inQuestions = line == "questions:";
      continue;
    }
    if (!inQuestions) continue;
    std::smatch found;
    if (!std::regex_match(line, found, RoadLine())) {
      faults.push_back(fmt::format("road.yaml:{}: '{}' is not '  - N  # gesture, backdrop, easy|medium|hard'",
                                   number, line));
      continue;
    }
    Stop stop{.question = std::stoi(found[1]),
              .line = number,
              .gesture = found[2],
              .backdrop = found[3],
              .difficulty = found[4]};
    if (!Gestures().contains(stop.gesture)) {
      faults.push_back(fmt::format("{}: '{}' is no gesture of the road's list", stop.Where(), stop.gesture));
    }
    road.push_back(stop);
  }
  return road;
}

/// What a player meets in a level: its gesture, the moves of its solution and its kind.
std::set<std::string> ThingsMetIn(const Stop& stop) {
  std::set<std::string> things = {"the gesture " + stop.gesture};
  for (const std::string& move : stop.moves) things.insert("the move " + move);
  if (!stop.kind.empty()) things.insert("the kind " + stop.kind);
  return things;
}

/// The rules of the order, each broken place told once. `withoutEasyLevel` are the things that no easy level
/// has.
std::vector<std::string> RoadFaults(const std::vector<Stop>& road,
                                    const std::set<std::string>& withoutEasyLevel) {
  std::vector<std::string> faults;
  for (size_t i = 0; i < road.size() && i < 10; ++i) {
    if (road[i].difficulty != "easy")
      faults.push_back(fmt::format("{} is among the first ten", road[i].Where()));
  }
  for (const Stop& stop : road) {
    const auto made = Gestures().find(stop.gesture);
    if (made == Gestures().end()) continue;
    if (std::ranges::none_of(made->second,
                             [&](const std::string& move) { return stop.moves.contains(move); })) {
      faults.push_back(fmt::format("{}: the solution makes no {}", stop.Where(), stop.gesture));
    }
  }
  // Whatever a player meets for the first time, they meet in an easy level.
  std::set<std::string> met, easy;
  for (const Stop& stop : road) {
    if (stop.difficulty == "easy") std::ranges::copy(ThingsMetIn(stop), std::inserter(easy, easy.end()));
  }
  for (const std::string& thing : withoutEasyLevel) {
    if (easy.contains(thing))
      faults.push_back(fmt::format("{} has an easy level now; let it come first", thing));
  }
  for (const Stop& stop : road) {
    for (const std::string& thing : ThingsMetIn(stop)) {
      if (met.insert(thing).second && stop.difficulty != "easy" && !withoutEasyLevel.contains(thing)) {
        faults.push_back(fmt::format("{} is the first with {}, and is not easy", stop.Where(), thing));
      }
    }
  }
  int lastEpisode = 0;
  for (size_t i = 0; i < road.size(); ++i) {
    const Stop& stop = road[i];
    if (stop.Episode()) {
      if (stop.question < lastEpisode)
        faults.push_back(fmt::format("{} comes after {}", stop.Where(), lastEpisode));
      lastEpisode = stop.question;
    }
    if (i == 0) continue;
    const Stop& before = road[i - 1];
    const auto pair = [&](std::string_view shared) {
      faults.push_back(fmt::format("{} and {} share {}", before.Where(), stop.question, shared));
    };
    if (stop.gesture == before.gesture) pair("the gesture " + stop.gesture);
    if (stop.backdrop == before.backdrop) pair("the backdrop " + stop.backdrop);
    // Plain levels, whose trick is all in the template, may follow each other.
    if (stop.logic == before.logic && stop.logic != "BaseCellManager") pair("the class " + stop.logic);
    if (!stop.kind.empty() && stop.kind == before.kind) pair("the kind " + stop.kind);
    if (stop.Hard() && before.Hard()) pair("being hard");
    if (stop.Episode() && before.Episode()) pair("the journey");
  }
  return faults;
}

/// A level's own logic class. Its kind is the family under `BaseCellManager` that it belongs to, unless that
/// is only one level's class of its own.
std::pair<std::string, std::string> LogicAndKind(const TypeInfo& type) {
  const TypeInfo* root = &type;
  while (root->base && root->base->name != "BaseCellManager") root = root->base;
  static const std::regex ownClass(R"((BJ|bj)?[Ll]evel\d+CellManager|DodediDizezuz\d+CellManager)");
  const bool family = root->base && !std::regex_match(std::string(root->name), ownClass);
  return {std::string(type.name), family ? std::string(root->name) : std::string()};
}

class RoadOrderTest : public GameTest {
 protected:
  /// The road as road.yaml tells it, each stop completed from its level; faults of reading go to `faults`.
  std::vector<Stop> LoadRoad(std::vector<std::string>& faults) {
    Launch("");
    std::ifstream file(std::string(MINDLOFT_SOURCES) + "/../content/road.yaml");
    std::vector<Stop> road = ReadRoad(file, faults);
    const Ref<Node> shelf = Node::Create("Shelf");
    shelf->SetActive(false);
    for (Stop& stop : road) {
      const LevelScript script = LevelScript::Load(stop.question);
      const Ref<Node> level = Instantiate(Template::Load(script.templateKey), shelf);
      std::tie(stop.logic, stop.kind) = LogicAndKind(level->Get<BaseCellManager>()->Type());
      stop.moves = MovesOf(script.solution);
      // A level with a backdrop of the picture set is named by it; the others by the comment alone.
      if (const Ref<Node> backdrop = level->Find("Backdrop")) {
        const std::string name = backdrop->Get<Image>()->sprite.Name();
        std::string picture = name.substr(name.rfind('/') + 1);
        if (picture != stop.backdrop) {
          faults.push_back(
              fmt::format("{}: the backdrop is {}, not {}", stop.Where(), picture, stop.backdrop));
        }
      }
      level->Destroy();
    }
    return road;
  }
};

TEST_F(RoadOrderTest, EveryCommentTellsTheLevelTrulyAndTheOrderKeepsItsRules) {
  std::vector<std::string> faults;
  const std::vector<Stop> road = LoadRoad(faults);
  std::vector<int> questions;
  for (const Stop& stop : road) questions.push_back(stop.question);
  if (questions != LevelScript::Road())
    faults.push_back("the comments that can be read are not the game's road");
  // Every gesture, move and kind on the road has an easy level, so none is let off.
  std::ranges::move(RoadFaults(road, {}), std::back_inserter(faults));
  EXPECT_THAT(faults, testing::IsEmpty());
}

/// A short road that keeps every rule, and the same road broken once for each.
TEST(RoadRules, EachRuleFindsItsBreak) {
  const auto at = [](int question, std::string gesture, std::string backdrop, std::string difficulty,
                     std::string logic, std::string kind, std::set<std::string> moves) {
    return Stop{question, question, gesture, backdrop, difficulty, logic, kind, moves};
  };
  std::vector<Stop> good;
  for (int i = 0; i < 10; ++i) {
    good.push_back(i % 2 ? at(i + 1, "tap", "room", "easy", "BaseCellManager", "", {"tap"})
                         : at(i + 1, "drag", "park", "easy", "BaseCellManager", "", {"drag"}));
  }
  good.push_back(at(11, "pinch", "sea", "easy", "Level11CellManager", "PinchMarkCellManager", {"pinch"}));
  good.push_back(at(501, "drag", "cave", "hard", "Level501CellManager", "", {"drag", "tap"}));
  good.push_back(at(12, "spread", "sky", "easy", "Level12CellManager", "", {"spread"}));
  good.push_back(
      at(502, "pinch", "cave", "medium", "Level502CellManager", "PinchMarkCellManager", {"pinch"}));
  good.push_back(at(13, "drag", "snow", "hard", "Level13CellManager", "IllusionCellManager", {"drag"}));
  ASSERT_THAT(RoadFaults(good, {"the kind IllusionCellManager"}), testing::IsEmpty());

  const struct {
    std::function<void(std::vector<Stop>&)> breakIt;
    std::string fault;
  } cases[] = {
      {[](auto& road) { road[3].difficulty = "medium"; }, "road.yaml:4 (4) is among the first ten"},
      {[](auto& road) { road[1].gesture = "drag"; }, "road.yaml:1 (1) and 2 share the gesture drag"},
      {[](auto& road) { road[14].gesture = "hold"; }, "road.yaml:13 (13): the solution makes no hold"},
      {[](auto& road) { road[12].backdrop = "cave"; }, "road.yaml:501 (501) and 12 share the backdrop cave"},
      {[](auto& road) { road[1].logic = road[0].logic = "Level1CellManager"; },
       "share the class Level1CellManager"},
      {[](auto& road) { road[11].kind = "PinchMarkCellManager"; },
       "(11) and 501 share the kind PinchMarkCellManager"},
      {[](auto& road) { road[12].difficulty = "hard"; }, "(501) and 12 share being hard"},
      {[](auto& road) { road[12].question = 503; }, "(501) and 503 share the journey"},
      {[](auto& road) { std::swap(road[11].question, road[13].question); }, "(501) comes after 502"},
      {[](auto& road) { road[10].difficulty = "medium"; },
       "(11) is the first with the kind PinchMarkCellManager"},
      {[](auto& road) { road[12].difficulty = "medium"; }, "(12) is the first with the gesture spread"},
      {[](auto& road) { road[14].moves.insert("twist"); },
       "(13) is the first with the move twist, and is not easy"},
      {[](auto& road) { road[2].kind = "IllusionCellManager"; },
       "the kind IllusionCellManager has an easy level now"},
  };
  for (const auto& [breakIt, fault] : cases) {
    std::vector<Stop> road = good;
    breakIt(road);
    EXPECT_THAT(RoadFaults(road, {"the kind IllusionCellManager"}),
                testing::Contains(testing::HasSubstr(fault)))
        << fault;
  }
}

TEST(RoadRules, ACommentOutOfTheFormatIsRefusedWithItsLine) {
  std::istringstream file(
      "# the road\nquestions:\n"
      "  - 901  # draw, gorge, easy; the first guide\n"
      "  - 902  # drag, snow, easy\n"
      "  - 904  # drag, farm\n"
      "  - 903  # pull, stage, easy\n"
      "  - 907  # tilt, park, sly\n"
      "daily:\n"
      "  - 22  # drag, sky\n");
  std::vector<std::string> faults;
  const std::vector<Stop> road = ReadRoad(file, faults);
  ASSERT_EQ(road.size(), 3u);
  EXPECT_EQ(road[0].backdrop, "gorge");
  EXPECT_EQ(road[2].line, 6);
  EXPECT_THAT(faults, testing::ElementsAre(testing::StartsWith("road.yaml:5: '  - 904  # drag, farm'"),
                                           "road.yaml:6 (903): 'pull' is no gesture of the road's list",
                                           testing::StartsWith("road.yaml:7: ")));
}

TEST(RoadRules, TheMovesOfASolutionAreReadFromItsSteps) {
  const std::pair<std::string, std::set<std::string>> solutions[] = {
      {"drag Chick Stage-165,55 Stage+330,-140\nwait 0.7", {"drag"}},
      {"repeat 6 tap Plus\ntap Submit", {"tap"}},
      {"swipe Mud up\nswipe Left Right down in 0.3", {"swipe", "two-finger swipe"}},
      {"pinch Shield 0.55\npinch Board 1.8", {"pinch", "spread"}},
      {"tilt face-up\nwait 0.3\ntilt face-down\ntilt upright\ntilt left\ntilt upside-down",
       {"flat", "face down", "tilt", "upside down"}},
      {"press 1 Squeeze/Top\npress 2 Squeeze/Bottom\nmove 2 Squeeze/Bottom+0,-110 in 0.3\nrelease", {"hold"}},
      {"press Stage+0,0\nmove Stage-330,300 in 0.6\nrelease\nhold GoRight 1.75", {"hold"}},
      {"tap Field\ntype monkee\nkey enter\nshake y\ntwist Knob 197\ncircle Fork 150",
       {"tap", "type", "shake", "twist", "circle"}},
      {"wait 10", {"wait"}},
      {"wait Clock/Bird 12\nwait 5\ntap Camera", {"tap"}},
  };
  for (const auto& [solution, moves] : solutions) EXPECT_EQ(MovesOf(solution), moves) << solution;
}

}  // namespace
}  // namespace mindloft
