/*
 * Feeds small survey levels to `BuildQuestions` and checks which sets of answers it refuses. The
 * build runs inside the test, so a refusal arrives as a `ContentError`.
 */
#include "content/steps.h"
#include "engine/content/data.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

class QuestionBuild : public testing::Test {
 protected:
  // Each call overwrites the same two files, so one fixture can try many lists in turn.
  void BuildSurvey(const std::string& answers) {
    WriteFileWhole(source.Path() / "road.yaml", "questions: [940]\ndaily: [940]");
    WriteFileWhole(source.Path() / "levels/940.yaml",
                   "template: Percent94TextPrefab\nquestion: {en: Pizza, zh: 披萨}\nanswers: [" + answers + "]");
    BuildQuestions(source.Path(), packaged.Path());
  }

  TemporaryFolder source, packaged;
};

// One guess, with the slips forgiven at each, must not come near two answers in either language.
TEST_F(QuestionBuild, RefusesSurveyAnswersThatOneGuessCouldMistake) {
  const std::string far = "{ratio: 40, en: cheese, zh: 芝士}, {ratio: 14, en: pepperoni, zh: 辣香肠}, "
                          "{ratio: 11, en: tomato, zh: 番茄}, {ratio: 6, en: mushroom, zh: 蘑菇}, "
                          "{ratio: 5, en: pineapple, zh: 菠萝}";
  // Near is not the same as similar: ham and jam differ by one letter, and 香肠 is 辣香肠 without its
  // first character, yet both pass.
  EXPECT_NO_THROW(BuildSurvey(far + ", {ratio: 1, en: ham, zh: 火腿}, {ratio: 1, en: jam, zh: 香肠}"));
  const std::pair<std::string, std::string> refused[] = {
      {"{ratio: 1, en: pepper}", "'pepper' is too near to 'pepperoni'"},
      {"{ratio: 1, en: chicken}", "'chicken' is too near to 'cheese'"},
      {"{ratio: 1, en: onion, zh: 番茄}", "'番茄' is too near to '番茄'"},
      {"{ratio: 1, en: anchovies, zh: 辣香肠片}", "'辣香肠片' is too near to '辣香肠'"}};
  // Each answer joins the accepted five on its own, so the error can come from it alone. Onion is
  // distant in English but has tomato's Chinese word, which is enough to refuse it.
  for (const auto& [answer, problem] : refused) {
    EXPECT_THAT([&] { BuildSurvey(far + ", " + answer); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(problem)))
        << answer;
  }
}

}  // namespace
}  // namespace mindloft
