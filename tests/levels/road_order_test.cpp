#include <fmt/format.h>

#include <fstream>
#include <regex>

#include "engine/content/template.h"
#include "engine/ui/image.h"
#include "play/base_cell_manager.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using RoadOrderTest = GameTest;

/// Levels that share their logic or their backdrop feel alike, so the road never puts two side by side. Plain
/// levels, whose trick is all in the template, may follow each other.
TEST_F(RoadOrderTest, NeighboursDifferInTheirLogicAndTheirBackdrop) {
  Launch("");
  const Ref<Node> shelf = Node::Create("Shelf");
  shelf->SetActive(false);
  struct Look {
    int question;
    std::string logic, backdrop;
  };
  std::vector<Look> road;
  for (const int question : LevelScript::Road()) {
    const Ref<Node> level = Instantiate(Template::Load(LevelScript::Load(question).templateKey), shelf);
    const Ref<Node> backdrop = level->Find("Backdrop");
    road.push_back({question, std::string(level->Get<BaseCellManager>()->Type().name),
                    backdrop ? backdrop->Get<Image>()->sprite.Name() : std::string()});
  }
  ASSERT_GE(road.size(), 60u);
  for (size_t i = 1; i < road.size(); ++i) {
    const Look &before = road[i - 1], &look = road[i];
    const std::string pair = fmt::format("{} and {}", before.question, look.question);
    if (look.logic != "BaseCellManager") {
      EXPECT_NE(look.logic, before.logic) << pair;
    }
    if (!look.backdrop.empty()) {
      EXPECT_NE(look.backdrop, before.backdrop) << pair;
    }
  }
}


/// The road's comments name each level's gesture and difficulty: neighbours differ in gesture, two hard levels
/// never meet, the first ten are easy, and the journey's episodes come in the order of their story, apart.
TEST_F(RoadOrderTest, NeighboursDifferInGestureAndTheJourneyKeepsItsOrder) {
  Launch("");
  struct Place {
    int question;
    std::string gesture;
    bool hard, easy;
  };
  std::vector<Place> road;
  std::ifstream file(std::string(MINDLOFT_SOURCES) + "/../content/road.yaml");
  const std::regex entry(R"(^\s+- (\d+)\s+#\s*(?:journey )?(?:episode[;:]?\s*)?([^,\s]+)(.*)$)");
  for (std::string line; std::getline(file, line) && !line.starts_with("daily:");) {
    std::smatch found;
    if (!std::regex_match(line, found, entry)) continue;
    const std::string rest = found[3];
    road.push_back({std::stoi(found[1]), found[2], rest.find(" hard") != rest.npos, rest.find(" easy") != rest.npos});
  }
  ASSERT_EQ(road.size(), LevelScript::Road().size());
  int lastEpisode = 0;
  for (size_t i = 0; i < road.size(); ++i) {
    const Place& place = road[i];
    EXPECT_TRUE(i >= 10 || place.easy) << place.question << " is among the first ten";
    const bool episode = place.question > 500 && place.question <= 524;
    if (episode) {
      EXPECT_GT(place.question, lastEpisode) << "the journey's order";
      lastEpisode = place.question;
    }
    if (i == 0) continue;
    const Place& before = road[i - 1];
    const std::string pair = fmt::format("{} and {}", before.question, place.question);
    EXPECT_NE(place.gesture, before.gesture) << pair;
    EXPECT_FALSE(place.hard && before.hard) << pair;
    EXPECT_FALSE(episode && before.question > 500 && before.question <= 524) << pair;
  }
}

}  // namespace
}  // namespace mindloft
