/*
 * Checks the worlds shown inside a level through a mirror panel, and the mesh and maze tools
 * behind them. The first tests call the mesh tools and the mirror directly with small inputs whose
 * results can be worked out by hand. The level tests open real questions and follow a world from
 * its copy for sharing to its end. The last test needs no running level: it searches the maze maps
 * themselves for places where a player could get stuck.
 */
#include <filesystem>
#include <set>

#include "app/settings.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/ui/image.h"
#include "mechanics/worlds/mesh_utils.h"
#include "mechanics/worlds/three_dim_world.h"
#include "play/game_manager.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using testing::ElementsAreArray;
using MeshUtilsTest = EngineTest;
using MirrorTest = EngineTest;
using MazeTest = EngineTest;
using WorldLevelTest = GameTest;

/// Vertex i lies at x = i, so that a path reads as its vertices' indices.
Mesh NumberedMesh(std::vector<int> triangles) {
  Mesh mesh{.triangles = std::move(triangles)};
  // The heights i * i put the points on a curve, so no three of them lie on one line.
  for (int i = 0; i < 9; ++i) mesh.vertices.emplace_back(i, i * i, 0);
  return mesh;
}

std::vector<std::vector<int>> PathsOf(const Node& node) {
  std::vector<std::vector<int>> paths;
  for (const std::vector<Vec2>& path : node.Get<PolygonCollider2D>()->Paths()) {
    paths.emplace_back();
    // Only x is read, as it holds the index of the vertex.
    for (const Vec2 point : path) paths.back().push_back(static_cast<int>(point.x));
  }
  return paths;
}

TEST_F(MeshUtilsTest, OutlinesBecomePathsUntilOneIsMalformed) {
  // In the first case the triangles 0, 1, 2 and 0, 2, 3 share the edge from 0 to 2, which drops
  // out and leaves the outline 0 to 3. The next outline would then start at 4, so 5, 6, 7 gives
  // nothing, and neither does a mesh without vertex 0. Paths found before the fault are kept.
  const std::pair<std::vector<int>, std::vector<std::vector<int>>> cases[] = {
      {{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}, {{0, 1, 2, 3}, {4, 5, 6, 7}}},
      {{0, 1, 2, 0, 2, 3, 5, 6, 7}, {{0, 1, 2, 3}}},
      {{1, 2, 3}, {}},
      // The second outline runs into a loop that never comes back to its start.
      {{0, 1, 2, 4, 6, 7, 3, 4, 5}, {{0, 1, 2}}},
      {{}, {}}};
  for (const auto& [triangles, paths] : cases) {
    Node& node = *Node::Create("Shape");
    MeshColliderUtils::CreateColliderFromMesh(node, NumberedMesh(triangles));
    EXPECT_THAT(PathsOf(node), ElementsAreArray(paths));
  }

  Mesh wall = NumberedMesh({0, 1, 2, 3, 4, 5});
  // Lifts the second triangle out of the plane z = 0, so only the first is outlined. The path that
  // the collider had before must be gone as well.
  wall.vertices[5].z = 1;
  Node& node = *Make("PolygonCollider2D: {paths: [[[7, 0], [8, 0], [8, 1]]]}");
  MeshColliderUtils::UpdateColliderOfMesh(node, wall, 0);
  EXPECT_EQ(PathsOf(node), (std::vector<std::vector<int>>{{0, 1, 2}}));
}

TEST_F(MeshUtilsTest, WeldingMergesCloseVerticesOfOneCell) {
  // Vertices 1 and 3 are 0.01 apart. The threshold is held against the square of that, 0.0001, so
  // 0.001 merges them and 0.00005 does not. In the last case the cells are 1.005 wide, which puts
  // 1 and 1.01 into different cells, and they stay apart however close they are.
  const std::tuple<float, float, int> cases[] = {{0.001f, 10, 1}, {0.00005f, 10, 3}, {0.001f, 1.005f, 3}};
  for (const auto& [threshold, bucketStep, twin] : cases) {
    Mesh mesh{.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1.01f, 0, 0}},
              .triangles = {0, 1, 2, 0, 3, 2},
              .uvs = std::vector<Vec2>(4)};
    MeshExtensions::AutoWeld(mesh, threshold, bucketStep);
    EXPECT_THAT(mesh.triangles, testing::ElementsAre(0, 1, 2, 0, twin, 2));
    EXPECT_EQ(mesh.normals.size(), twin == 1 ? 3 : 4);
    EXPECT_TRUE(mesh.uvs.empty());
  }
}

TEST_F(MirrorTest, TheFirstFingerAndThePickedObjectReachTheWorld) {
  const auto mirror = MakeOnCanvas(R"(
    name: Panel
    size: [400, 200]
    scale: 2
    MirrorSelectAndDragController: {ReflectionObjects: [Handle]}
    children: [{name: Handle, at: [100, -50]}])")
                          ->GetInChildren<MirrorSelectAndDragController>();
  mirror->InitializeTheWorld(Template::From(Data::Parse(
      "{ThreeDimWorldControllerBase: {ReflectionObjects: [Pin]}, children: [{name: Pin, at: [0, 0, 3]}]}",
      "world")));
  const ThreeDimWorldControllerBase& world = *mirror->worldController;
  const Node& pin = *world.ReflectionObjects[0];
  Frame();
  // Half the panel's size stands for 5 units in the world: 100 of 200 gives 2.5 and -50 of 100
  // gives -2.5. The pin keeps its own depth of 3.
  EXPECT_EQ(pin.LocalPosition(), Vec3(2.5f, -2.5f, 3));

  // The first finger is on the right edge, 200 * 2 = 400 from the centre, and so at 5. The second
  // is on the centre and would give 0 if it were followed.
  Play("press 1 940,960\npress 2 540,960");
  EXPECT_EQ(world.TranslatedTouchPosition, Vec2(5, 0));
  EXPECT_TRUE(world.IsTouchOn && world.IsInputInsideLimits);
  // Ten further is outside the panel, which ends the touch although the finger is still down.
  Play("release 2\nmove 1 950,960");
  EXPECT_FALSE(world.IsTouchOn || world.IsInputInsideLimits);
  Play("release");

  mirror->PickReflectionObject(0);
  Find("Handle")->SetLocalPosition(Vec2(-200, 0));
  Frame();
  // The drop need not name the object that was picked. The pin stops following at -5 while the
  // handle moves back to the middle.
  mirror->DropReflectionObject(5);
  Find("Handle")->SetLocalPosition(Vec2(0));
  Frame();
  EXPECT_EQ(pin.LocalPosition(), Vec3(-5, 0, 3));
}

TEST_F(WorldLevelTest, AWorldIsMutedCopiedAndDestroyedWithItsLevel) {
  OpenQuestion(950);
  const auto level = Find("Mirror")->GetInParents<ThreeDimWorldBaseCellManager>();
  const Ref<Node> world = level->worldInstance;
  EXPECT_FALSE(world->Get<AudioSource>()->Mute());
  // Lets the world come to rest, so that the two photographs can differ only through the copy.
  Wait(8);
  const auto photograph = [&] {
    world->Get<Camera>()->Render();
    return level->worldMirror->Get<RawImage>()->renderTexture->ReadBack();
  };
  const std::shared_ptr<Texture> alone = photograph();

  GameManager::Instance().ShareToSocialMedia();
  const Ref<Node> copy =
      Find("ShareLevelContainer")->GetInChildren<ThreeDimWorldBaseCellManager>()->worldInstance;
  Frames(2);
  EXPECT_TRUE(copy->Get<AudioSource>()->Mute());
  const std::shared_ptr<Texture> shared = photograph();
  int covered = 0, changed = 0;
  for (size_t i = 0; i < alone->Pixels().size(); ++i) {
    covered += alone->Pixels()[i].a == 255;
    // Counts the pixels that are opaque in just one of the photographs. Less than a hundredth of
    // the covered area may change, so the copied world must not show up in the first one's camera.
    changed += (alone->Pixels()[i].a == 255) != (shared->Pixels()[i].a == 255);
  }
  EXPECT_LT(changed, covered / 100);
  // The copy goes by itself, while the world it was taken from lives on until another question is
  // opened.
  Wait(3);
  EXPECT_FALSE(copy);

  Settings::SetSoundFX(false);
  EXPECT_TRUE(world->Get<AudioSource>()->Mute());
  OpenQuestion(951);
  EXPECT_FALSE(world);
}

TEST_F(WorldLevelTest, ATouchFreesATrayButCannotTakeAPairThatIsBeingJudged) {
  OpenQuestion(950);
  Play("wait 3\npress item_0_1\nmove Table\nmove Chute in 0.1\nrelease\ntap item_0_1\nwait 3");
  EXPECT_GT(Find("item_0_1")->LocalPosition().y, -4);

  // The second drag completes a pair, which is then being judged. Pressing one of the two must not
  // lift it out, and both vanish without ending the game.
  Play("drag item_0_1 Table Chute\ndrag item_0_2 Table Chute\npress item_0_1\nmove Table");
  EXPECT_LT(Find("item_0_1")->LocalPosition().y, -4);
  Play("release\nwait 1");
  EXPECT_FALSE(Find("item_0_1") || Find("item_0_2"));
  EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(WorldLevelTest, ARollPaintsEveryCellHoweverLongTheFrames) {
  // At 0.2 seconds a frame the ball can pass more than one cell between two frames, and those in
  // between must be painted too.
  fps = 5;
  OpenQuestion(951);
  EXPECT_TRUE(PlaySolution());
}

TEST_F(WorldLevelTest, TheBallPicksUpWhatLiesInTheMaze) {
  OpenQuestion(951);
  Play("swipe Mirror right\nwait 1");
  EXPECT_FALSE(Find("Coals"));
  EXPECT_TRUE(Find("Carrot"));
}

TEST_F(WorldLevelTest, ATapIsAPebbleAndResetTakesEverythingBack) {
  OpenQuestion(952);
  const Vec3 home = Find("Suitor")->Position();
  Play("tap Stage+140,300\nwait 2");
  EXPECT_NEAR(Find("MeshControlObject")->LocalPosition().y, -3.25f, 0.05f);

  // The second tap on Go must not give the suitor another collider.
  Play("tap Go\ntap Go");
  EXPECT_EQ(Find("Suitor")->GetAllInChildren<Collider2D>().size(), 1);
  Play("tap Again\nwait 1");
  EXPECT_FALSE(Find("MeshControlObject"));
  EXPECT_EQ(Find("Suitor")->Position(), home);
  // Solving the level after the reset shows that nothing from the first try is left in the way.
  EXPECT_TRUE(PlaySolution());
}

TEST_F(MazeTest, APreviewBuildsTheMapAndBacksTheCameraOff) {
  Make(R"(
    MazeCreator:
      generateNow: true
      map: worlds/map-garden
      mazeCamera: Eye
      mazeMaxScale: [16, 31]
      wallUnitBlock: {name: Wall}
      floorUnitBlock: {name: Floor}
      tileUnitBlock: {name: Tile}
      playerUnit: {name: Ball, scale: 0.5}
    children: [{name: Eye, Camera: {}}])");
  Frames(3);
  // The map is 7 by 6, with one element for each of its cells.
  EXPECT_EQ(Find("Elements")->ChildCount(), 7 * 6);
  // The cells are centred on the origin, so x runs from -3 to 3 and z from -2.5 to 2.5, and the
  // ball starts in a corner. At half size it sits 0.25 lower, on the bottom of a cell one unit
  // high.
  EXPECT_EQ(Find("Ball")->LocalPosition(), Vec3(-3, -0.25f, -2.5f));
  EXPECT_EQ(Find("Floor")->LocalScale(), Vec3(7, 2, 6));
  EXPECT_EQ(Find("Eye")->LocalPosition(), Vec3(10, 0, 0));
}

using Cell = std::pair<int, int>;

/// Where a ball can come to rest from `start`, and every cell that it can cross.
std::pair<std::set<Cell>, std::set<Cell>> Explore(const std::set<Cell>& road, Cell start) {
  std::set<Cell> stops{start}, crossed{start};
  for (std::vector<Cell> open{start}; !open.empty();) {
    const Cell from = open.back();
    open.pop_back();
    for (const auto& [dx, dy] : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      // The ball cannot stop on the way: it rolls on until the next cell is no road, and only that
      // last cell is a place to start from again.
      Cell at = from;
      while (road.contains({at.first + dx, at.second + dy}))
        crossed.insert(at = {at.first + dx, at.second + dy});
      // A stop is opened only when it is new, so the search ends even where rolls lead round in a
      // circle.
      if (stops.insert(at).second) open.push_back(at);
    }
  }
  return {stops, crossed};
}

TEST_F(MazeTest, EveryTileCanBeReachedFromWhereverTheBallMayStop) {
  int mazes = 0;
  for (const auto& file : std::filesystem::directory_iterator(Content::Path("art/worlds"))) {
    const std::string name = file.path().stem();
    if (!name.starts_with("map-")) continue;
    ++mazes;
    // The shared pointer is kept for as long as the reference below is in use.
    const std::shared_ptr<const Texture> pixels = Sprite("worlds/" + name).Bitmap();
    const Texture& map = *pixels;
    std::set<Cell> road;
    Cell start;
    for (int x = 0; x < map.Width(); ++x) {
      for (int y = 0; y < map.Height(); ++y) {
        // Magenta marks the start, which is road as well, and white is plain road. Pixels of other
        // colours are left out and so stop a ball.
        if (map.GetPixel(x, y) == Color{1, 0, 1}) road.insert(start = {x, y});
        if (map.GetPixel(x, y) == Color{1, 1, 1}) road.insert({x, y});
      }
    }
    // It is not enough that the start reaches each tile. The whole road must still be coverable
    // from each place where the ball can stop, or a wrong roll would leave the maze unsolvable.
    for (const Cell& stop : Explore(road, start).first)
      EXPECT_EQ(Explore(road, stop).second, road) << name << " from " << stop.first << ", " << stop.second;
  }
  // Without this, a folder holding no maps would pass unnoticed.
  EXPECT_GT(mazes, 0);
}

}  // namespace
}  // namespace mindloft
