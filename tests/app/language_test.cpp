// The localization store, the layout of translated texts, the language screen and the toast.

#include "app/app_manager.h"
#include "app/language/rtl_fix_controls.h"
#include "app/ui/tips_panel.h"
#include "engine/content/template.h"
#include "engine/localization/language_source.h"
#include "engine/localization/localization.h"
#include "engine/localization/phrase.h"
#include "engine/ui/rich_label.h"
#include "engine/ui/window.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using Localization::SetCurrentLanguage;
using Localization::Translate;

class Languages : public EngineTest {
 protected:
  // Registers a language by giving a new node a source. The csv holds one key and its text per
  // row.
  static void AddSource(const std::string& language, const std::string& csv, bool rightToLeft = false) {
    const Ref<LanguageSource> source = Node::Create(language)->Add<LanguageSource>();
    source->language = language;
    source->rightToLeft = rightToLeft;
    source->SetText(csv);
  }
};

TEST(TextTables, HoldAnyTextAndSurviveDamage) {
  const TextTable table{{"a,b", "say \"hi\",\nthen go"}, {"\"", "\"猫"}};
  // Commas, quotes and line breaks must come back unchanged, so the writer has to quote the cells
  // that contain them.
  EXPECT_EQ(ParseTextTable(FormatTextTable(table)), table);
  // A third cell is ignored; the blank line, the key without a text, the empty text and the quote
  // that never closes yield no entry. A quote inside an unquoted cell is an ordinary character.
  EXPECT_EQ(ParseTextTable("a,1,extra\r\n\nlonely\nb,\nc,5\" nail\nd,\"cut o"),
            (TextTable{{"a", "1"}, {"c", "5\" nail"}}));
}

TEST_F(Languages, ATextFallsBackToEnglishAndThenToItsKey) {
  AddSource("French", "InfoCardOwlName,Hibou");
  int changes = 0;
  Localization::LanguageChanged().Add(Make("name: Listener"), [&] { ++changes; });
  SetCurrentLanguage("French");
  SetCurrentLanguage("French");
  // Choosing the language already in use is not announced, so listeners don't lay their texts out
  // again for nothing.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Translate("InfoCardOwlName"), "Hibou");
  EXPECT_EQ(Translate("InfoCardFoxName"), "Fox");
  EXPECT_EQ(Translate("Nothing"), "Nothing");
  EXPECT_EQ(Translate("Nothing", "else"), "else");
}

TEST_F(Languages, PhrasesWithEqualEnglishStayApartAndFaultyOnesFailTheCheck) {
  // The Chinese text takes part in the key; with the English alone, the lamp and the weight would
  // share one translation.
  EXPECT_NE(Phrase("Light", "灯").Key(), Phrase("Light", "轻").Key());
  for (const char* faulty :
       {"text: {key: Nothing}", "text: {en: Alone}", "text: {en: Yes, please, zh: 好}"}) {
    EXPECT_THROW(Check(Template::From(Data::Parse(faulty, "test"))), ContentError) << faulty;
  }
}

TEST_F(Languages, ArabicLettersAreJoinedAndPutInDisplayOrder) {
  // Four letters become three shapes, because lam and alef join into one. The letters run
  // backwards for display while the digits keep their order, and each line is turned by itself.
  EXPECT_EQ(Localization::ShapeRightToLeft("سلام 12\nאב"), "12 \uFEE1\uFEFC\uFEB3\n\u05D1\u05D0");
}

TEST_F(Languages, APanelLaysItsTextsOutForEachLanguage) {
  AddSource("Hebrew", "InfoCardOwlName,\"one two six ten\r\nend\"");
  AddSource("Urdu", "InfoCardOwlName,other");
  MakeOnCanvas(
      "{BaseControls: , children: [{name: Text, text: {key: InfoCardOwlName}, size: [240, 0]},"
      " {name: Rich, tag: Translate, RichLabel: {text: one two six ten}, size: [240, 0]}]}");
  const Ref<Label> label = Get<Label>("Text");
  const Ref<RichLabel> rich = Get<RichLabel>("Rich");
  const auto shownIn = [&](const std::string& language) {
    SetCurrentLanguage(language);
    Wait(0.2f);
    return label->Text();
  };
  // The text is in display order and read from the right, so when 240 units hold two words, the
  // end of the line must form the first row. The written line break stays where it is, without its
  // carriage return.
  EXPECT_EQ(shownIn("Hebrew"), "six ten\none two\nend");
  // A rich label breaks its lines itself, once it knows the direction.
  EXPECT_EQ(rich->Text(), "one two six ten");
  EXPECT_TRUE(rich->rightToLeft);
  label->Owner().SetSize({900, 0});
  Frame();
  EXPECT_EQ(label->Text(), "one two six ten\nend");
  EXPECT_EQ(shownIn("Urdu"), "other");
  EXPECT_EQ(shownIn("English"), "Owl");
  // Laid out again from the stored translation; the rows made for the narrower label leave no
  // trace.
  EXPECT_EQ(shownIn("Hebrew"), "one two six ten\nend");
  shownIn("English");
  shownIn("Thai");
  EXPECT_EQ(label->font, "Fonts/ianVCD");
  shownIn("English");
  // The font swapped in for Thai must not stick, so the label has to remember its own.
  EXPECT_EQ(label->font, "Fonts/appleberry");
}

TEST_F(Languages, ATextWrittenByCodeIsFixedAtOnceAndKept) {
  AppManager& app = AppManager::Instance();
  app.Initialize();
  Label& plain = *MakeOnCanvas("{text: old, size: [240, 0]}")->Get<Label>();
  RichLabel& rich = *MakeOnCanvas("RichLabel:")->Get<RichLabel>();
  SetCurrentLanguage("Arabic");
  app.CheckAndFixRTL(plain, "one two six ten");
  app.CheckAndFixRTL(rich, "");
  // An empty text still sets the direction, ready for whatever is written later.
  EXPECT_TRUE(rich.rightToLeft);
  EXPECT_EQ(plain.Text(), "six ten\none two");
  Wait(0.2f);
  // The delayed pass over the texts must leave this one alone; a second reordering would put the
  // rows back in the wrong order.
  EXPECT_EQ(plain.Text(), "six ten\none two");
  SetCurrentLanguage("English");
  app.CheckAndFixRTL(plain, "");
  // CheckAndFixRTL supplies the component, which the node was made without, and switches it off
  // for a language read from the left.
  EXPECT_FALSE(plain.Get<RTLFixControls>()->IsEnabled());
}

using Screens = GameTest;

TEST_F(Screens, APlayerSwitchesToChineseAndAfterARelaunchBack) {
  const auto ticked = [&] { return std::pair{bool(Find("EnglishRow/Tick")), bool(Find("ChineseRow/Tick"))}; };
  // Kept as a script because the relaunch closes the screen and the same way has to be walked
  // again.
  constexpr char OpenScreen[] =
      "wait MapSettingsButton\ntap MapSettingsButton\nwait LanguageButton\ntap LanguageButton\nwait "
      "ChineseRow";
  StartOnMap();
  Play(OpenScreen);
  EXPECT_EQ(ticked(), std::pair(true, false));
  Play("tap ChineseRow");
  EXPECT_EQ(ticked(), std::pair(false, true));
  EXPECT_EQ(Get<Label>("LanguageWindow/Title")->Text(), "语言");
  EXPECT_EQ(Get<Label>("LanguageName")->Text(), "中文");

  Relaunch();
  Play(OpenScreen);
  EXPECT_EQ(ticked(), std::pair(false, true));
  Play("tap EnglishRow\ntap LanguageWindow/CloseButton\nwait LanguageButton");
  EXPECT_EQ(Get<Label>("LanguageName")->Text(), "English");
}

TEST_F(Screens, TheToastShowsTheLatestMessageAndHidesItself) {
  StartOnMap();
  TipsPanel& toast = TipsPanel::Instance();
  for (const char* text : {"second", ""}) {
    // The second round shows only an empty text, which brings the toast back with the words it
    // had, "second".
    if (*text) toast.DisPlay("first");
    toast.DisPlay(text);
    Wait(1);
    EXPECT_TRUE(toast.Get<Window>()->IsOn());
    EXPECT_EQ(toast.tips->Text(), "second");
    Wait(2);
    EXPECT_FALSE(toast.Get<Window>()->IsOn());
  }
}

}  // namespace
}  // namespace mindloft
