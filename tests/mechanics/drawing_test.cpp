/*
 * Checks the line renderer, the levels solved by drawing a line, and the level whose carpet is
 * rolled out by swipes. The renderer's tests build a mesh from a few points and compare its
 * corners or count its vertices. The drawing tests play strokes on whole questions and read the
 * level's steps and failures, reaching the pen through the level above the Line node. The roller
 * tests check that wrong moves are undone and that a long frame does no harm.
 */
#include "app/settings.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "mechanics/drawing/draw_complete_cell_manager.h"
#include "mechanics/kinds/roller_controller.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using LineRendererTest = EngineTest;
using RollerTest = GameTest;

MeshBuffer MeshOf(const std::string& fields) {
  MeshBuffer mesh;
  // The fields are pasted into the component's mapping, so they must be written in flow style. A
  // thickness of 20 puts the edges 10 to each side of the points.
  Make("{pivot: [0, 0], AdditiveUILineRenderer: {lineThickness: 20, " + fields + "}}")
      ->Get<AdditiveUILineRenderer>()
      ->BuildMesh(mesh);
  return mesh;
}

TEST_F(LineRendererTest, JoinsCloseTheBend) {
  // The line runs 100 to the right and then turns up. A miter lets the two quads share the corners
  // 90, 10 and 110, -10, which makes 8 vertices. A bevel adds a quad of its own across the bend,
  // written first, which makes 12.
  const std::pair<std::string, std::vector<Vec2>> cases[] = {
      {"Miter", {{0, -10}, {0, 10}, {90, 10}, {110, -10}, {110, -10}, {90, 10}}},
      {"Bevel", {{90, 10}, {100, -10}, {110, 0}, {90, 10}, {0, -10}, {0, 10}}}};
  for (const auto& [style, corners] : cases) {
    const MeshBuffer mesh = MeshOf("points: [[0, 0], [100, 0], [100, 100]], LineJoins: " + style);
    ASSERT_EQ(mesh.VertexCount(), style == "Miter" ? 8 : 12);
    for (size_t i = 0; i < corners.size(); ++i) {
      EXPECT_LT(glm::distance(Vec2(mesh.Vertices()[i].position), corners[i]), 0.01f) << style << i;
    }
  }
}

TEST_F(LineRendererTest, OddLinesStayFinite) {
  const std::pair<std::string, int> cases[] = {
      {"points: [[5, 5]], lineCaps: true", 0},
      {"points: [[0, 0], [100, 0]], lineCaps: true", 5},
      {"points: [[0, 0], [100, 0], [0, 90]], lineCaps: true, lineList: true", 3},
      {"points: [[0, 0], [0, 0], [100, 0], [0, 0]], LineJoins: Miter", 5}};
  for (const auto& [fields, quads] : cases) {
    const MeshBuffer mesh = MeshOf(fields);
    EXPECT_EQ(mesh.VertexCount(), quads * 4) << fields;
    // Any comparison with NaN is false, so this bound also catches a corner spoilt by two equal
    // points, not only one thrown far away.
    for (const UiVertex& vertex : mesh.Vertices()) EXPECT_LT(glm::length(vertex.position), 200) << fields;
  }
}

TEST_F(LineRendererTest, MeasuresEmptyShortAndEndlessLines) {
  const auto line = Node::Create("Line")->Add<AdditiveUILineRenderer>();
  // A line without points has its centre at the origin and a radius of 0, whatever point is passed
  // in.
  EXPECT_EQ(line->GetCenterOfPoints(), Vec2(0));
  EXPECT_EQ(line->GetRadius({3, 4}), 0);

  line->AddNewPoint({0, 0});
  line->AddNewPoint({180, 0});
  // The centre of the two points is 90, 0, which is 90 from either end.
  EXPECT_EQ(line->GetRadius(line->GetCenterOfPoints()), 90);
  EXPECT_FALSE(line->IsLineFormsCircle(180));
  line->AddNewPoint({179, 0});
  // Ends 180 apart do not pass for a circle at a limit of 180, but ends 179 apart do.
  EXPECT_TRUE(line->IsLineFormsCircle(180));

  for (int i = 0; i < 8000; ++i) line->AddNewPoint({i, 0});
  MeshBuffer mesh;
  line->BuildMesh(mesh);
  // A line of more than 8000 points gives no mesh, and building it also clears the points, so a
  // caller cannot count on them afterwards.
  EXPECT_EQ(mesh.VertexCount(), 0);
  EXPECT_TRUE(line->Points().empty());
}

class DrawingTest : public GameTest {
 protected:
  // The level is looked up on each call, so the helpers still find the right one after another
  // question is opened.
  Ref<DrawCompleteCellManager> Level() { return Find("Line")->GetInParents<DrawCompleteCellManager>(); }
  Ref<DrawLineController> Pen() { return Level()->DrawLineControllerComponent; }
};

TEST_F(DrawingTest, EachModeJudgesItsLines) {
  const std::tuple<int, const char*, bool> cases[] = {
      {920, "drag Five Four Three Swan One", true},
      {920, "drag Swan Three Four Five", false},
      {920, "drag One Swan Three Four", false},
      {920, "drag One Swan One Swan Three Four Five", false},
      {920, "drag One Swan Three Four Five Duck", false},
      {921, "circle Impostor+30,-20 140 -1", true},
      {921, "circle Impostor 280 1.05", true},
      {921, "circle Impostor 230 0.7", false},
      {921, "circle Stage-330,30 150", false},
      {922, "drag Gouda Edam Stage+260,680 Stage-260,680 Brie Mouse", true},
      {922, "drag Mouse Brie Edam Gouda", false},
      {922, "drag Mouse Brie Stage-260,680 Stage+260,680 Edam", false},
      {923, "circle Stage-290,330 160 0.5", false},
      {923, "circle Stage-290,-300 140", false}};
  for (const auto& [question, stroke, isGood] : cases) {
    OpenQuestion(question);
    int failures = 0;
    Level()->onFailed.Add(Level(), [&] { ++failures; });
    Play(std::string(stroke) + "\n wait 0.8");
    EXPECT_EQ(Level()->stepSize, isGood ? 1 : 0) << stroke;
    // One bad stroke may report more than one failure, so only whether there was any is compared.
    EXPECT_EQ(failures > 0, !isGood) << stroke;
  }
}

TEST_F(DrawingTest, APopupWipesTheLineAndSuspendsDrawing) {
  OpenQuestion(901);
  Play("press Chick \n move Stage");
  EXPECT_TRUE(Pen()->IsLineStarted());
  Settings::SetIsPopupActive(true);
  // The popup opens in the middle of a stroke. Neither the rest of that stroke nor a whole new one
  // from Chick to Hen may count while it is up.
  Play("move Hen \n release \n drag Chick Hen");
  EXPECT_FALSE(Pen()->IsLineStarted());
  Settings::SetIsPopupActive(false);
  Wait(1);
  EXPECT_EQ(Level()->stepSize, 0);
  // Solving the question afterwards shows that the pen draws again once the popup has closed.
  EXPECT_TRUE(PlaySolution());
}

TEST_F(DrawingTest, TheWelcomeGiftPausesLevelOneAndTracingTheGuideWinsIt) {
  Start();
  Wait(1);
  EXPECT_FALSE(Pen()->IsRunning());
  Play("tap ClaimGiftButton \n wait 0.4 \n press StrokeGuide/Hand \n move StrokeGuide/Trail StrokeEnd");
  // The guide has to be gone while the finger is still down, before the stroke is judged.
  EXPECT_EQ(Find("StrokeGuide")->Opacity(), 0);
  Play("release");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(RollerTest, WrongMovesFailAndLeaveTheRoadAsItWas) {
  // The threshold is read before the roller's level opens, so the comparison at the end is with
  // the value from outside it.
  const float threshold = Input::TapThreshold();
  OpenQuestion(924);
  const auto level = Find("Carpet")->GetInParents<BaseCellManager>();
  int failures = 0;
  level->onFailed.Add(level, [&] { ++failures; });

  const Vec3 home = Find("Pin")->LocalPosition();
  Play("tap Pin \n tap Carpet \n swipe Stage right \n wait 2.5");
  EXPECT_EQ(failures, 1);
  EXPECT_LT(glm::distance(Find("Pin")->LocalPosition(), home), 0.01f);

  Play("tap Carpet \n wait 0.6 \n swipe Stage up");
  EXPECT_EQ(failures, 2);
  // The upward swipe fails and uses up none of the road; the swipe to the right then takes this
  // piece from 1 to 0.
  EXPECT_EQ(Get<Image>("First")->fillAmount, 1);
  Play("swipe Stage right in 0.8 \n wait 1.5");
  EXPECT_EQ(Get<Image>("First")->fillAmount, 0);
  EXPECT_FALSE(Get<AudioSource>("Carpet")->IsPlaying());

  OpenQuestion(901);
  EXPECT_EQ(Input::TapThreshold(), threshold);
}

TEST_F(RollerTest, ALongFrameDoesNotCarryTheRollerPastTheEnd) {
  OpenQuestion(924);
  Play("tap Carpet \n wait 0.6 \n swipe Stage right");
  // One frame at a hundredfold speed makes a single step far longer than the roll needs. The scale
  // is set back at once, because it applies to everything that runs on game time.
  Time::SetScale(100);
  Frame();
  Time::SetScale(1);
  Wait(1);
  EXPECT_EQ(Get<RollerController>("Carpet")->currentRollerState, RollerState::InPosition);
}

}  // namespace
}  // namespace mindloft
