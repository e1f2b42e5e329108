#include "content/steps.h"
#include "engine/content/data.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

class QuestionBuild : public testing::Test {
 protected:
  void BuildSurvey(const std::string& answers) {
    WriteFileWhole(source.Path() / "road.yaml", "questions: [940]\ndaily: [940]");
    WriteFileWhole(source.Path() / "levels/940.yaml",
                   "template: Percent94TextPrefab\nquestion: {en: Pizza, zh: 披萨}\nanswers: [" + answers + "]");
    BuildQuestions(source.Path(), packaged.Path());
  }

  TemporaryFolder source, packaged;
};

// One guess with its two slips must not come near two answers.
TEST_F(QuestionBuild, RefusesSurveyAnswersThatOneGuessCouldMistake) {
  const std::string far = "{ratio: 40, en: cheese}, {ratio: 14, en: pepperoni}, {ratio: 11, en: tomato}, "
                          "{ratio: 6, en: mushroom}, {ratio: 5, en: pineapple}";
  EXPECT_NO_THROW(BuildSurvey(far));
  const std::pair<std::string, std::string> refused[] = {
      {"{ratio: 1, en: pepper}", "'pepper' is too near to 'pepperoni'"},
      {"{ratio: 1, en: chicken}", "'chicken' is too near to 'cheese'"},
      {"{ratio: 1, en: ham}", "'ham' is too short an answer"}};
  for (const auto& [answer, problem] : refused) {
    EXPECT_THAT([&] { BuildSurvey(far + ", " + answer); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(problem)))
        << answer;
  }
}

}  // namespace
}  // namespace mindloft
