#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "playtest/commands/commands.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using testing::HasSubstr;
using testing::Not;

// A line at error level that nobody expected is a problem of the run, however the level went; a warning is
// not.
TEST(TrialReport, CountsAnErrorLineAsAProblem) {
  for (const bool error : {false, true}) {
    Commands::Trial game{Commands::Options{}};
    game.OpenQuestion(13);
    Log::Warning("The board is in a drawer");
    if (error) Log::Error("The board went missing");
    testing::internal::CaptureStdout();
    EXPECT_EQ(game.Report(nlohmann::ordered_json{{"question", 13}}), !error);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_THAT(printed, HasSubstr(error ? "\"errors\":1" : "\"errors\":0"));
    EXPECT_THAT(printed, Not(HasSubstr("drawer")));
    if (error) {
      EXPECT_THAT(printed, HasSubstr("error: The board went missing"));
    }
  }
}

}  // namespace
}  // namespace mindloft
