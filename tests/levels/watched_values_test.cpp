#include "engine/content/data.h"
#include "engine/content/template.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using WatchedValuesTest = GameTest;
using WatchedValueChecks = EngineTest;

TEST_F(WatchedValuesTest, PullsAddUpFromWhereTheHandleFirstStood) {
  OpenQuestion(356);
  Play("drag Sun Sun+0,-300");
  EXPECT_FALSE(WaitUntilSolved());
  Play("drag Sun Sun+0,-300");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(WatchedValuesTest, TheBellStartsTheKnocksAgainButNotOnceTheyAreComplete) {
  OpenQuestion(43);
  int failures = 0;
  CountFailures(failures);
  Play("tap Door\ntap Door\ntap Bell\ntap Door\ntap Door");
  EXPECT_FALSE(WaitUntilSolved());
  Play("tap Door\ntap Bell\ntap Door");
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(WatchedValueChecks, ValuesWithWhichNoGestureCanWinAreRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"Level356CellManager: {minAmount: 0.5, maxPosition: 200}", "Level356CellManager.minAmount"},
      {"Level356CellManager: {maxPosition: 0}", "Level356CellManager.maxPosition"},
  };
  for (const auto& [line, field] : cases) {
    EXPECT_THAT([&] { Check(Template::From(Data::Parse(std::string("name: Root\n") + line, "case.yaml"))); },
                ThrowsMessage<ContentError>(HasSubstr(field)))
        << line;
  }
}

}  // namespace
}  // namespace mindloft
