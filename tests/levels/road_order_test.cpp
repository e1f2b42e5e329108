#include <fmt/format.h>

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

}  // namespace
}  // namespace mindloft
