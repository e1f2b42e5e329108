/*
 * Covers the screens beside the main road: the weekly riddle, the exit dialogs, the sign for a
 * sister app, the debug panel and a few layout widgets. The screen tests start a whole game on the
 * map, with files and settings put in place beforehand. The widget tests build single nodes on a
 * canvas from short descriptions and compare positions, sizes and pixels. Results outside the
 * scene, such as opened links, requests and log lines, are read from the host.
 */
#include "app/settings.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/ui/rich_label.h"
#include "engine/scene/scene.h"
#include "meta/cross_promo.h"
#include "meta/layout_widgets.h"
#include "meta/weekly_review_controls.h"
#include "services/bridge/managers.h"
#include "support/game_test.h"
#include "support/purse.h"

namespace mindloft {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WeeklyReviewTest : public GameTest {
 protected:
  // The file is written in the start callback, so it is there before the review button is tapped.
  void Open(const std::function<void()>& writeFile) {
    StartOnMap(2, [&](UserProfile&) {
      Settings::SetWeeklyReviewEnabled(true);
      writeFile();
    });
    Play("tap WeeklyReviewButton \n wait WeeklyCloseButton");
  }
};

TEST_F(WeeklyReviewTest, ShowsTheRiddleItsReviewsAndOnlyWebLinks) {
  // The saved picture measures 8 by 6, so the size of the sprite shows that this very file was
  // loaded. The second link is no web address, and its button must therefore be missing.
  Open([] {
    FileUtilities::SaveFile(Texture(8, 6).EncodePng(), "WeeklyReview/week.png");
    const WeeklyReview week{"What is it?",
                            "/WeeklyReview/week.png",
                            "https://example.com/post",
                            "file:///etc",
                            {{"Easy"}, {"Hard"}}};
    FileUtilities::SerializeObjectToFile(ToJson(week), AppConstants::LocalFileWeeklyReview);
  });
  EXPECT_EQ(Get<Label>("WeeklyQuestion")->Text(), "What is it?");
  EXPECT_EQ(Get<Image>("WeeklyImage")->sprite.Size(), Vec2(8, 6));
  EXPECT_FALSE(Find("WeeklyTalkButton"));
  EXPECT_FALSE(Find("NoRiddle"));
  Play("tap WeeklyPostButton \n tap ShowReviewsButton");
  EXPECT_THAT(host.openedUrls, ElementsAre("https://example.com/post"));
  // Children count from zero, so this is the second review.
  EXPECT_EQ(Find("ReviewList")->Child(1)->GetInChildren<RichLabel>()->Text(), "Hard");

  // Closing has to fold the list away again: after reopening, the list is gone and the arrow
  // button is back at angle 0.
  Play("tap WeeklyCloseButton \n tap WeeklyReviewButton");
  EXPECT_FALSE(Find("ReviewList"));
  EXPECT_EQ(Find("ShowReviewsButton")->Angle(), 0);
}

TEST_F(WeeklyReviewTest, AnUnreadableFileGivesAnEmptyScreenThatCloses) {
  Open([] { FileUtilities::SaveFile("rubbish", AppConstants::LocalFileWeeklyReview); });
  EXPECT_FALSE(Find("ShowReviewsButton"));
  EXPECT_TRUE(Find("NoRiddle"));
  Play("tap WeeklyCloseButton");
  EXPECT_EQ(State(), GameState::Map);
}

using ExitTest = GameTest;

TEST_F(ExitTest, BothDialogsStayOrQuit) {
  // One dialog comes from the back key, the other from the pay manager. Each is closed twice and
  // opened a third time before quitting, so staying must not block a later opening.
  for (const bool byBackKey : {true, false}) {
    StartOnMap();
    const auto open = [&] { byBackKey ? Play("back") : Zq::PayManager::Instance()->ShowExitPanel(); };
    open();
    Play("wait StayButton \n tap StayButton \n wait MapSettingsButton 1");
    EXPECT_FALSE(host.WantsToQuit());
    open();
    Play("wait StayButton \n tap StayButton");
    open();
    Play("wait 1 \n tap QuitButton");
    EXPECT_TRUE(host.WantsToQuit());
  }
}

class SisterAppTest : public GameTest {
 protected:
  static bool SignStands() {
    // The search includes hidden nodes, because the sign exists even when it does not stand. The
    // result is used without a check, so the map has to be loaded first.
    return Scene::FindOfType<NextAppLinkControls>(Search::All)->Owner().IsActive();
  }
};

// The sign stands only while its setting is on, which it is not at first; then it reports one impression.
TEST_F(SisterAppTest, StandsByItsSettingAndReportsOneImpressionForEachInstallation) {
  host.SetSetting("PlayStoreMindloftRiddleImpression", "https://example.com/seen");
  StartOnMap();
  Wait(1);
  EXPECT_FALSE(SignStands());
  EXPECT_THAT(host.requestedUrls, IsEmpty());
  Settings::SetCrossPromoMapButtonEnabled(true);
  // Two launches show the sign, yet a single request is expected, so the report has to be
  // remembered between runs.
  for (int launch = 0; launch < 2; ++launch) {
    Relaunch();
    WaitFor(GameState::Map);
    Wait(1);
    EXPECT_TRUE(SignStands());
  }
  EXPECT_THAT(host.requestedUrls, ElementsAre("https://example.com/seen"));
}

class DebugPanelTest : public GameTest {
 protected:
  void Enter(const std::string& field, const std::string& text, const std::string& button) {
    // Nine backspaces empty the field before typing; a longer old text would leave a rest that
    // mixes with the new one.
    Play("tap DebugTab \n wait " + field + "\n tap " + field + "\n repeat 9 key backspace \n type " + text +
         "\n tap " + button + "\n wait 0.5");
  }
};

// The panel and the log are on when both identifiers are equal, which is the case in the second
// round only.
TEST_F(DebugPanelTest, ItAndTheLogAreOnOnlyUnderTheDebugIdentifier) {
  host.wholeLog = false;
  for (const std::string debugId : {"580947", "100000"}) {
    host.SetSetting("PublisherProjectId", "100000");
    host.SetSetting("DebugProjectId", debugId);
    StartOnMap();
    Log::Info("Said under " + debugId);
    EXPECT_EQ(CanTouch("DebugTab"), debugId == "100000");
    EXPECT_EQ(host.Logged("Said under " + debugId), debugId == "100000");
  }
}

TEST_F(DebugPanelTest, JumpsAddsCoinsAndWipes) {
  host.development = true;
  StartOnMap(3);
  const int coins = Profile().Coin;
  // Zero, a number above the range and a text that is no number must all leave the progress as it
  // was.
  for (const std::string ignored : {"0", "1001", "x"}) Enter("JumpField", ignored, "JumpButton");
  EXPECT_EQ(Profile().OpenedLevel, 3);
  Enter("JumpField", "5", "JumpButton");
  EXPECT_EQ(Profile().PassedLevels.size(), 4u);
  // A jump to level 5 counts the four levels before it as passed. Level 4 takes its question from
  // index 3, as the road counts from zero.
  EXPECT_EQ(Profile().PassedLevels.back(), (Level{4, LevelScript::Road()[3]}));
  EXPECT_EQ(Get<Label>("LevelWindow/Title")->Text(), "Level 5");

  // This file lies beside the data folder and must survive, which shows that the wipe keeps to its
  // own folder.
  const std::filesystem::path neighbour = host.DataFolder().parent_path() / "neighbour.txt";
  WriteFileWhole(neighbour, "not ours");
  Play("tap DebugTab \n wait WipeButton \n tap WipeButton \n wait 0.5");
  EXPECT_FALSE(FileUtilities::IsFileExist(AppConstants::LocalFileUserProfile));
  EXPECT_FALSE(Settings::IsFirstLevelPlayed());
  EXPECT_TRUE(std::filesystem::exists(neighbour));
  Enter("CoinField", "-20", "AddCoinsButton");
  EXPECT_EQ(Purse::Stored().coins, coins - 20);
}

using MetaWidgetTest = EngineTest;

TEST_F(MetaWidgetTest, AClickOnTheColliderMustStayWithinFifteenPixels) {
  const Ref<Node> prop = MakeOnCanvas(R"(
name: Prop
size: 100
BoxCollider2D: {isTrigger: true}
MenuButtonClickListener: {clickTranstions: .}
transitions: [{scale: ., by: 1.25, in: 0}]
)");
  // The first drag covers 16 pixels and is too long. The second covers 10, but starts at 55,
  // outside the collider, which reaches 50 from the centre. Neither may count as a click.
  Play("drag Prop Prop+16,0 \n drag Prop+55,0 Prop+45,0");
  EXPECT_EQ(prop->LocalScale().x, 1);
  Play("drag Prop Prop+14,0");
  EXPECT_EQ(prop->LocalScale().x, 1.25f);
}

// The first two children take 250 of the 300 units, so the third, 100 wide, starts a new row. That
// row begins at -60, below the taller of the two, and not at -40.
TEST_F(MetaWidgetTest, AFlowWrapsBelowItsTallestChild) {
  const Ref<Node> flow = MakeOnCanvas(R"(
size: 300
pivot: top-left
CustomFlowLayoutGroup: {alignment: [0, 1]}
children: [{pivot: top-left, each: [{size: [100, 40]}, {size: [150, 60]}, {size: [100, 30]}, {size: [80, 30]}]}]
)");
  Frame();
  std::vector<Vec2> corners;
  for (const Ref<Node>& child : flow->Children()) corners.push_back(child->LocalPosition());
  EXPECT_THAT(corners, ElementsAre(Vec2(0, 0), Vec2(100, 0), Vec2(0, -60), Vec2(100, -60)));
}

TEST_F(MetaWidgetTest, AFlexibleGridSharesOutItsWidth) {
  const Ref<Node> grid =
      MakeOnCanvas("{size: [360, 50], GridLayout: {columns: 3, spacing: 15}, FlexibleGridLayout: {}}");
  // Three columns leave two gaps: (360 - 2 * 15) / 3 = 110. The cell is square, so the height of
  // 50 plays no part.
  EXPECT_EQ(grid->Get<GridLayout>()->CellSize(), Vec2(110));
}

TEST_F(MetaWidgetTest, ALevelsOwnNumberLiesOverTheHudsWhereThereIsOne) {
  const auto label = [&] {
    const Ref<Node> node = MakeOnCanvas("{text: '7', at: [-100, -50], size: [60, 70], LevelNumberPosition: {levelT: .}}");
    Frame();
    return node;
  };
  // Made before any node carries the tag, so this label keeps its own place: 540 - 100 and 960 -
  // 50, counted from the middle of the canvas.
  const Ref<Node> alone = label();
  EXPECT_EQ(alone->Position(), Vec3(440, 910, 0));
  EXPECT_EQ(alone->Size(), Vec2(60, 70));

  MakeOnCanvas("{tag: LevelNumberButton, at: [200, 300], size: [180, 90]}");
  const Ref<Node> placed = label();
  EXPECT_EQ(placed->Position(), Vec3(740, 1260, 0));
  // The width comes from the tagged node, while the height of 70 remains the label's own.
  EXPECT_EQ(placed->Size(), Vec2(180, 70));
  EXPECT_EQ(placed->Get<Label>()->align, TextAlign::Left);
}

TEST_F(MetaWidgetTest, ARoundedImageHasClearCornersAndRefusesABorderThatDoesNotFit) {
  const auto paint = [&](int radius) {
    // The doubled braces are literal ones for the format call; the radius fills the single pair.
    const Ref<Node> node = MakeOnCanvas(fmt::format(
        "{{RawImage: {{}}, RoundedImage: {{display: ., width: 100, height: 50, borderThickness: 5, "
        "borderRadius: {}, backgroundColors: white, borderColors: black}}}}",
        radius));
    Frames(3);
    return node->Get<RawImage>()->texture;
  };
  const auto texture = paint(10);
  EXPECT_EQ(texture->GetPixel(0, 0).a, 0);
  // One pixel from the edge lies inside the border, which is 5 thick; the middle of the image
  // shows the background.
  EXPECT_EQ(texture->GetPixel(50, 1), Color::Hex(0));
  EXPECT_EQ(texture->GetPixel(50, 25), Color{});
  // Radius and border on both sides make 2 * (21 + 5) = 52, more than the height of 50, whereas a
  // radius of 10 makes 30. The refused image gets no texture and reports a fault.
  EXPECT_FALSE(paint(21));
  EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("too thick")));
}

}  // namespace
}  // namespace mindloft
