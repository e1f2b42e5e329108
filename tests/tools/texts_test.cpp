/*
 * Feeds small YAML trees to the text step and checks the tables it writes and the mistakes it
 * throws. Each test goes through `Build`, which fills one temporary folder and packages into
 * another; `Table` then reads a result back, so it needs a `Build` before it. One test covers the
 * merging of texts from their several sources, the other a run with several mistakes at once.
 */
#include "content/steps.h"
#include "engine/content/data.h"
#include "engine/localization/phrase.h"
#include "engine/localization/text_table.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using testing::HasSubstr;

class TextBuild : public testing::Test {
 protected:
  void Build(const std::map<std::string, std::string>& files) {
    for (const auto& [name, yaml] : files) WriteFileWhole(source.Path() / name, yaml);
    BuildTexts(source.Path(), packaged.Path());
  }
  TextTable Table(const std::string& name) const {
    return ParseTextTable(ReadFileWhole(packaged.Path() / name).value());
  }

  TemporaryFolder source, packaged;
};

TEST_F(TextBuild, GathersNamedInlineAndLevelTexts) {
  Build({{"text/a.yaml", "Cat: {en: Cat, zh: 猫}"},
         {"parts/a.yaml", "children: [{text: {en: Light, zh: 灯}}, {text: {en: Light, zh: 轻}}]"},
         {"levels/7.yaml",
          "hint: {en: Look, zh: 看}\ncongratulate: {en: Good, zh: 好}\ntemplate: Survey\n"
          "answers: [{ratio: 60, en: Cat, zh: 猫}, {ratio: 34, en: Dog, zh: 狗}]"}});
  // "Light" appears with two Chinese words, so its phrase keys must differ or one text would
  // overwrite the other.
  const TextTable expected{{"Cat", "猫"},
                           {"Dog", "狗"},
                           {"Hint7", "看"},
                           {"Congratulate7", "好"},
                           {Phrase("Light", "灯").Key(), "灯"},
                           {Phrase("Light", "轻").Key(), "轻"}};
  // A superset, because the hint and the other level texts are also entered under their phrase
  // keys.
  EXPECT_THAT(Table("seed/Languages/ChineseSimplified.txt"), testing::IsSupersetOf(expected));
  EXPECT_EQ(Table("text/English.csv").at("Hint7"), "Look");
}

TEST_F(TextBuild, ReportsEveryMistakeWithItsPlace) {
  const auto build = [&] {
    Build({{"text/a.yaml", "Cat: {en: Cat, zh: 猫}"},
           {"text/b.yaml", "Dog: {en: Dog}\nCat: {en: Cat, zh: 猫}"},
           {"levels/7.yaml", "hint: {en: Look, zh: 看}"}});
  };
  // One exception carries all three mistakes. `a.yaml` is read before `b.yaml`, so the second
  // 'Cat' is the one refused.
  EXPECT_THAT(build, testing::ThrowsMessage<ContentError>(
                         testing::AllOf(HasSubstr("b.yaml:1: the text lacks its 'zh'"),
                                        HasSubstr("b.yaml:2: the text 'Cat' is already given"),
                                        HasSubstr("7.yaml:1: the level lacks its 'congratulate'"))));
}

}  // namespace
}  // namespace mindloft
