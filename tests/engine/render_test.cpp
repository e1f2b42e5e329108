/*
 * Draws small scenes offscreen and compares the pixels with expected colours, or one whole picture
 * with another. Most tests make nodes from YAML and pass a list of points and colours to a shared
 * helper, which runs a frame, takes a screenshot and checks each point. Others count live
 * textures, look at the rasters kept on disk between launches, or inspect meshes directly. Frames
 * and shots are separate steps, and several tests depend on how many of each have passed.
 */
#include <fmt/core.h>

#include <ranges>
#include <set>

#include "engine/animation/flourish.h"
#include "engine/content/template.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/render/raster_pool.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_cache.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "playtest/driver/offscreen.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, Black{0, 0, 0}, White{1, 1, 1};

// Compares red, green and blue by their distance and ignores alpha. The limit of 0.03 is about 7
// steps of 255, enough for rounding and blending.
MATCHER_P(Looks, color, fmt::format("is near ({}, {}, {})", color.r, color.g, color.b)) {
  *result_listener << fmt::format("which is ({}, {}, {})", arg.r, arg.g, arg.b);
  return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.03f;
}

// An image that shows outside the mask around it instead of inside.
class HoleImage : public Image {
  bool InvertsMask() const override { return true; }
};

class RenderTest : public EngineTest {
 protected:
  /// The colours that must show at places, in the game's pixels from the middle of the screen.
  using Probes = std::vector<std::pair<Vec2, Color>>;

  void ExpectPicture(const Probes& probes) {
    Frame();
    // The shot is a quarter of the 1080 by 1920 screen. Its rows count downwards while the probes'
    // y points up, so (180, 0) is read at (180, 240). Probes should keep a few pixels away from
    // edges.
    const Screenshot shot = Shoot(270);
    for (const auto& [at, color] : probes) {
      EXPECT_THAT(shot.At((540 + at.x) / 4, (960 - at.y) / 4), Looks(color)) << "at " << at.x << ", " << at.y;
    }
  }
};

TEST_F(RenderTest, GraphicsAndMasksCoverWhatTheyShould) {
  const std::string flood = "children: [{box: '#FF0000', size: 2000}]";
  // Each probe pair lies on both sides of an edge. A radial fill of 0.625 is 225 degrees clockwise
  // from the top: (-50, -150) at about 198 is filled, and (-150, -50) at about 252 is not. The
  // plus keeps its proportions in a box of 800 by 400, so it is 400 wide and x 230 is empty. A
  // square of 400 turned by 45 degrees reaches 283 along the axes, which holds (260, 0), but only
  // 200 along the diagonals, which leaves out (180, 180).
  const std::pair<std::string, Probes> cases[] = {
      {"{box: white, size: 400, radius: 200}", {{{180, 0}, White}, {{180, 180}, Black}}},
      {"{box: white, size: 400, lip: 40}", {{{0, -140}, White}, {{0, -180}, {0.8f, 0.79f, 0.83f}}}},
      {"{box: clear, size: 400, border: 40, borderColor: white}", {{{180, 0}, White}, {{140, 0}, Black}}},
      {"{opacity: 0.5, children: [{box: white 0.5, size: 400}]}", {{{0, 0}, {0.25f, 0.25f, 0.25f}}}},
      {"{box: white, size: 400, fill: Vertical, fillAmount: 0.25}", {{{0, -120}, White}, {{0, -80}, Black}}},
      {"{box: white, size: 400, fill: Radial, fillAmount: 0.625}",
       {{{100, 100}, White}, {{-50, -150}, White}, {{-150, -50}, Black}, {{-100, 100}, Black}}},
      {"{picture: ui/plus, size: [800, 400], color: '#00FF00'}", {{{100, 0}, Green}, {{230, 0}, Black}}},
      {"{children: [{box: '#FF0000', size: 400}, {box: white, stretch: both}], stretch: both}",
       {{{0, 0}, White}}},
      {"{size: 400, Mask: {}, " + flood + "}", {{{190, 190}, Red}, {{210, 0}, Black}}},
      {"{box: white, size: 1000, radius: 300, Mask: {}, " + flood + "}",
       {{{490, 0}, Red}, {{0, 490}, Red}, {{480, 480}, Black}, {{-480, -480}, Black}, {{510, 0}, Black}}},
      {"{box: clear, size: 400, angle: 45, Mask: {}, " + flood + "}", {{{260, 0}, Red}, {{180, 180}, Black}}},
      {"{picture: ui/ring, size: 400, Mask: {showGraphic: false}, " + flood + "}", {{{0, 0}, Black}}},
      // Leaving an inner mask gives its place back to the outer one.
      {"{size: 600, angle: 45, Mask: {}, children: [{size: 200, Mask: {}, " + flood +
           "}, {box: '#0000FF', size: [2000, 40]}]}",
       {{{0, 0}, Blue}, {{100, 0}, Red}, {{180, 180}, Blue}, {{250, 0}, Black}, {{300, 300}, Black}}},
  };
  for (const auto& [yaml, probes] : cases) {
    SCOPED_TRACE(yaml);
    const Ref<Node> node = MakeOnCanvas(yaml);
    ExpectPicture(probes);
    // The next case needs an empty screen.
    node->Destroy();
  }
}

TEST_F(RenderTest, AnInvertingGraphicShowsAroundItsMask) {
  const Ref<Node> mask =
      MakeOnCanvas("{box: clear, size: 400, radius: 100, Mask: {}, children: [{size: 800}]}");
  // The child has no box of its own; the image added here fills its 800 by 800 and must leave a
  // hole where the mask is.
  mask->Child(0)->Add<HoleImage>();
  // The hole must be cut by an upright mask and by a turned one. At both angles x 300 is beyond
  // the mask and within the image.
  for (const float angle : {0.f, 10.f}) {
    mask->SetAngle(angle);
    ExpectPicture({{{0, 0}, Black}, {{300, 0}, White}});
  }
}

TEST_F(RenderTest, CanvasesSortByOrderAndLieOverCameras) {
  Make("{at: [0, 0, -10], Camera: {background: '#0000FF'}}");
  Make("{Canvas: {sortingOrder: 1}, children: [{box: '#FF0000', size: 400}]}");
  Make(R"({Canvas: {}, children: [{box: '#00FF00', size: 600},
      {name: Nested, Canvas: {overrideSorting: true, sortingOrder: 2}, box: white, size: 200}]})");
  // From the middle outwards the probes leave one box after another: the nested canvas with order
  // 2, the red one with 1, the green one with 0, and last the camera's background beneath them.
  ExpectPicture({{{0, 0}, White}, {{150, 0}, Red}, {{250, 0}, Green}, {{350, 0}, Blue}});
  Get<Canvas>("Nested")->SetEnabled(false);
  ExpectPicture({{{0, 0}, Red}});
}

TEST_F(RenderTest, ACameraSortsByOrderThenDistanceAndSeesOnlyItsLayers) {
  Make(R"(children:
    - {at: [0, 0, -10], Camera: {orthographicSize: 960, cullingMask: Default}}
    - {box: white, size: 200, at: [0, 0, 9], sortingOrder: 1}
    - {box: '#FF0000', size: 400, at: [0, 0, 1]}
    - {box: '#00FF00', size: 600, at: [0, 0, 2]}
    - {box: '#0000FF', size: 900, layer: Map})");
  // An orthographic size of 960 makes a unit one pixel. White wins by its sorting order although
  // it is farthest away, red beats green by distance although it is listed first, and blue is on a
  // layer the camera does not draw.
  ExpectPicture({{{0, 0}, White}, {{150, 0}, Red}, {{250, 0}, Green}, {{350, 0}, Black}});
}

TEST_F(RenderTest, ACameraCanvasIsTouchedWhereItIsDrawn) {
  Make(R"(children:
    - {name: Eye, at: [3, 4, -10], euler: [20, 30, 0], Camera: {orthographic: false}}
    - {name: Glass, Canvas: {mode: Camera, camera: Eye}, children: [{name: Spot, box: white, at: [300, 500], size: 40}]})");
  ExpectPicture({{{300, 500}, White}, {{300, 540}, Black}});
  const Ref<Canvas> canvas = Get<Canvas>("Glass");
  // The canvas hangs before a tilted perspective camera, yet its (300, 500) must land at screen
  // pixel (540 + 300, 960 + 500), counted from the bottom. The way back is checked with a point 10
  // pixels to the right.
  EXPECT_LT(glm::distance(canvas->WorldToScreen(Find("Spot")->Position()), Vec2(840, 1460)), 0.1f);
  EXPECT_LT(glm::distance(canvas->ScreenToLocal(*Find("Spot"), {850, 1460}), Vec2(10, 0)), 0.1f);
}

TEST_F(RenderTest, ShadowsThatOverlapAreNoDarker) {
  Make(R"(children:
    - {at: [0, 0, -10], Camera: {background: white}}
    - {at: [0, 0, 3], ShadowPlane: {color: black 0.5}}
    - {MeshRenderer: {mesh: Cube}, each: [{at: [0, 0]}, {at: [0.1, 0]}]})");
  // Here the shadows of both cubes overlap. Half black over white gives 0.5; darkened twice it
  // would be 0.25.
  ExpectPicture({{{220, -320}, {0.5f, 0.5f, 0.5f}}});
}

TEST_F(RenderTest, AWorldWithSolidsShadowsAndLiquidReachesItsImage) {
  MakeOnCanvas("{size: 1000, RawImage: {renderTexture: World}}");
  Make(R"(children:
    - {name: Eye, at: [0, 0, -10], Camera: {targetTexture: {name: World, size: 1000}}}
    - {at: [0, 3, 0], MeshRenderer: {mesh: Cube, color: '#FF0000'}}
    - {at: [0, 0, 3], ShadowPlane: {color: black}, MeshRenderer: {mesh: {shape: Quad, size: 10}, color: '#00FF00'}}
    - {at: [-4, 0, 4], size: 1, box: white}
    - {size: 10, LiquidLayer: {dropLayers: WaterEffectLayer, dropRadius: 0.5, color: '#0000FF'}}
    - {layer: WaterEffectLayer, each: [{at: [-0.55, -3]}, {at: [0.55, -3]}]})");
  // One unit is 100 pixels here. The white box is behind the green quad and must stay hidden. The
  // drops of radius 0.5 stand 0.55 to either side of (0, -300), so blue there means that they have
  // flowed together.
  ExpectPicture(
      {{{0, 300}, Red}, {{115, 135}, Black}, {{-400, 0}, Green}, {{0, -300}, Blue}, {{0, -400}, Green}});

  const Ref<Camera> camera = Get<Camera>("Eye");
  camera->Render();
  const std::shared_ptr<Texture> picture = camera->targetTexture->ReadBack();
  EXPECT_EQ(picture->Width(), 1000);
  // The texture's rows count from the bottom, so the cube, 300 above the middle, is at y 800.
  EXPECT_THAT(picture->GetPixel(500, 800), Looks(Red));
}

// The screen may show a world's picture from the frame before, so as not to wait for the one being drawn, but
// never one from before a pause in which the world was not shown.
TEST_F(RenderTest, AWorldOnScreenIsAtMostAFrameBehindAndNeverShowsAnOlderPicture) {
  const Ref<Node> view = MakeOnCanvas("{size: 1000, RawImage: {renderTexture: World}}");
  Make(R"(children:
    - {at: [0, 0, -10], Camera: {targetTexture: {name: World, size: 1000}}}
    - {name: Box, MeshRenderer: {mesh: {shape: Quad, size: 20}, color: '#FF0000'}})");
  const Ref<MeshRenderer> box = Get<MeshRenderer>("Box");
  ExpectPicture({{{0, 0}, Red}});
  box->SetColor(Green);
  // This shot may still show red, so nothing is checked until the next frame.
  Shoot(270);
  ExpectPicture({{{0, 0}, Green}});

  view->SetActive(false);
  // Without probes this only passes a frame and a shot in which the world is not shown.
  ExpectPicture({});
  box->SetColor(Blue);
  view->SetActive(true);
  // The first shot after the pause must already be blue; green would be the picture from before
  // it.
  ExpectPicture({{{0, 0}, Blue}});
}

TEST_F(RenderTest, ATextureShowsItsChangesAndSurvivesAPngFile) {
  const auto texture = std::make_shared<Texture>(2, 40, Red);
  MakeOnCanvas("{size: [400, 800], RawImage: {}}")->Get<RawImage>()->texture = texture;
  // Each texel covers 200 by 20 pixels. The probe at (150, 395) is in the right column and the top
  // row, which is texel (1, 39) because rows count from the bottom.
  ExpectPicture({{{150, 395}, Red}});
  // A change after the texture has been drawn must reach the screen, and only its own texel may
  // change.
  texture->SetPixel(1, 39, Green);
  ExpectPicture({{{150, 395}, Green}, {{-150, 395}, Red}, {{150, -395}, Red}});

  // A half clear pixel shows whether alpha and the colour beneath it come back from the file
  // exactly.
  texture->SetPixel(0, 0, Blue.WithAlpha(0.5f));
  const std::string file = texture->EncodePng();
  EXPECT_TRUE(std::ranges::equal(Texture::Decode(file)->Pixels(), texture->Pixels()));
  // Forty bytes hold the PNG signature and header, 33 in total, but no complete image, so decoding
  // must fail as a whole and not return part of a picture.
  EXPECT_EQ(Texture::Decode(file.substr(0, 40)), nullptr);
  EXPECT_EQ(Texture::Decode(""), nullptr);
}

TEST_F(RenderTest, APictureThatHasGrownEndsAsSharpAsOneThatNeverMoved) {
  const Ref<Node> fox = MakeOnCanvas("{picture: fox, size: 300}");
  // Drawing at many scales on the way up gives a raster of the wrong size many chances to be kept
  // and reused.
  for (float scale = 0.1f; scale < 3; scale += 0.2f) {
    fox->SetLocalScale(scale);
    Frame();
    Shoot(270);
  }
  fox->SetLocalScale(1);
  // The first shot at the final scale may still use an older raster; only the second is compared.
  Frame();
  Shoot(270);
  Frame();
  const Screenshot settled = Shoot(270);

  Launch("");
  MakeOnCanvas("{picture: fox, size: 300}");
  // A fresh launch has no earlier sizes to fall back on, so its picture is the measure, and it
  // must match exactly.
  EXPECT_TRUE(Shoot(270) == settled);
}

TEST_F(RenderTest, APictureThatBreathesHoldsTheSameTexturesAtEveryMomentOfItsBreath) {
  // One owl breathes beside a smaller one that stands still, on a canvas and in a world. Whatever the moment
  // at which they are drawn after a long while unseen, the owls hold the same textures.
  const std::pair<const char*, std::string> scenes[] = {
      {"on a canvas", R"({Canvas: {}, children: [
          {name: Breathing, picture: owl, at: [-200, 0], size: 166},
          {picture: owl, at: [200, 0], size: 110}]})"},
      {"in a world", R"(children:
          - {at: [0, 0, -10], Camera: {orthographicSize: 960}}
          - {name: Breathing, sprite: owl, at: [-200, 0], size: 166}
          - {sprite: owl, at: [200, 0], size: 110})"},
  };
  for (const auto& [where, scene] : scenes) {
    SCOPED_TRACE(where);
    Launch("");
    // Draws once before counting, so that what a first shot creates is part of the empty count.
    Shoot();
    const int empty = LiveTextures();
    Make(scene);
    const std::shared_ptr<Flourish> breath = AddFlourish(*Find("Breathing"));
    std::set<int> held;
    for (float scale = 0.9f; scale < 1.11f; scale += 0.01f) {
      breath->scale = Vec2(scale);
      // One frame more than the cache keeps unused sprites, so each shot starts without the
      // textures of the last one.
      Frames(SpriteCache::KeptFrames + 1);
      Shoot();
      held.insert(LiveTextures());
    }
    // The set must hold exactly one count, the same at each scale from 0.9 to 1.1, and above the
    // empty count, which proves that the owls were drawn.
    EXPECT_THAT(held, testing::ElementsAre(testing::Gt(empty)));
  }
}

TEST_F(RenderTest, ADrawingMadeInBandsMatchesItMadeWhole) {
  for (const std::string name : {"map/meadow", "placing/crown-middle", "ui/rays"}) {
    SCOPED_TRACE(name);
    Picture picture(name);
    const Vec2 size = picture.SizeAt(960).value();
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    // Compared as they are drawn, with premultiplied alpha, for the colour of a clear pixel does not show.
    std::vector<Pixel> whole = RasteriseDrawing(picture.Source(size, 0, height), width, height);
    Premultiply(whole);
    ASSERT_EQ(whole.size(), size_t(width) * height);
    // The bands start at the top, a third and two thirds, and the second begins with the last row
    // of the first. With a height of 90 they are rows 0 to 30, 30 to 60 and 61 to 89, so the last
    // is shorter.
    for (const int top : {0, height / 3, height * 2 / 3 + 1}) {
      const int rows = std::min(height / 3 + 1, height - top);
      std::vector<Pixel> band = RasteriseDrawing(picture.Source(size, top, rows), width, rows);
      Premultiply(band);
      ASSERT_EQ(band.size(), size_t(width) * rows);
      // Both run from the bottom row. The rasteriser steps along an edge from where it enters, so a long
      // slanting edge may fall a little apart; a band a row out of place would differ all along its edges.
      const auto same = whole.begin() + ptrdiff_t(height - top - rows) * width;
      // Counts the pixels with any channel more than 8 apart. Fewer than one in fifty may be,
      // which leaves room for edges but not for a shifted band.
      const auto unlike = std::ranges::count_if(std::views::iota(size_t(0), band.size()), [&](size_t i) {
        return std::ranges::any_of(std::array{&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}, [&](auto channel) {
          return std::abs(band[i].*channel - same[i].*channel) > 8;
        });
      });
      EXPECT_LT(unlike, std::ssize(band) / 50) << "in the band from row " << top;
    }
  }
}

TEST_F(RenderTest, DrawingsShowWholeInTheFrameThatFirstShowsThem) {
  // Many new drawings, large and small, opaque and see-through, are made side by side in the first frame.
  MakeOnCanvas(R"(children:
    - {box: '#0000FF', size: [1080, 1920]}
    - {picture: map/meadow, size: [1017, 1632]}
    - {picture: ui/rays, color: white 0.5, size: 1400}
    - {picture: placing/crown-middle, at: [-300, 700], size: [120, 280]}
    - {picture: fox, at: [300, 700], size: 300}
    - {picture: owl, at: [0, -700], size: 300})");
  Frame();
  const Screenshot first = Shoot();
  Frame();
  // A drawing that was still missing or coarse in the first shot would make the second one differ.
  EXPECT_TRUE(Shoot() == first);
  // The meadow's grass, where no ray reaches, and the backdrop above it.
  EXPECT_THAT(first.At(30, 880), Looks(Color{0.61f, 0.86f, 0.5f}));
  // The meadow is 1632 of 1920 pixels high, which leaves a strip of 144 at the top for the blue
  // box.
  EXPECT_THAT(first.At(270, 5), Looks(Blue));
}

TEST_F(RenderTest, ALaunchShowsTheDrawingsKeptAtTheLastAsTheyWereMadeAndThenKeepsOnlyItsOwn) {
  namespace fs = std::filesystem;
  const std::string scene = R"(children:
    - {picture: map/meadow, size: [1017, 1632]}
    - {picture: ui/rays, color: white 0.5, size: 1400}
    - {picture: owl, at: [0, -700], size: 300})";
  const fs::path kept = host.DataFolder() / "Rasters";
  // A folder is listed in no fixed order, so the paths are sorted before they are compared.
  const auto keptFiles = [&] {
    std::vector<fs::path> files(fs::directory_iterator(kept), fs::directory_iterator{});
    std::ranges::sort(files);
    return files;
  };
  MakeOnCanvas(scene);
  Frame();
  const Screenshot made = Shoot();
  const std::vector<fs::path> first = keptFiles();
  // There must be at least one file for each of the three drawings, or the damage below would
  // prove nothing.
  ASSERT_GE(first.size(), 3u);

  // What is cut short, or lies elsewhere behind a link, is made again in its place.
  const fs::path elsewhere = host.DataFolder() / "elsewhere";
  const std::function<void(const fs::path&)> damages[] = {
      [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); },
      [&](const fs::path& file) {
        fs::rename(file, elsewhere);
        fs::create_symlink(elsewhere, file);
      }};
  for (const auto& damage : damages) {
    damage(first.front());
    Launch("");
    MakeOnCanvas(scene);
    Frame();
    // The picture must not suffer from the damaged file, and the same set of names must be on disk
    // afterwards.
    EXPECT_TRUE(Shoot() == made);
    EXPECT_EQ(keptFiles(), first);
    // Asks about the path itself and not what it points to, so a link left in place would fail.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(first.front())));
  }

  // Another launch keeps what it shows first, and once its first frames are over, nothing else.
  Launch("");
  MakeOnCanvas("{picture: fox, size: 300}");
  Frame();
  Shoot();
  // Unused rasters are cleared only some frames after the launch, so these must pass before the
  // folder is read.
  Frames(6);
  Shoot();
  const std::vector<fs::path> own = keptFiles();
  EXPECT_EQ(own.size(), 1u);
  EXPECT_TRUE(
      std::ranges::none_of(own, [&](const fs::path& file) { return std::ranges::count(first, file); }));
}

TEST_F(RenderTest, AnUnknownPictureFailsTheCheckAndIsOneFaultWhenDrawn) {
  // The second name climbs through parent folders; it is refused like a name that does not exist.
  for (const std::string name : {"no-such-thing", "props/../../pictures/fox"}) {
    EXPECT_THROW(Check(Template::From(Data::Parse("picture: " + name, "test.yaml"))), ContentError);
  }
  MakeOnCanvas("{picture: no-such-thing, size: 400}");
  ExpectPicture({{{0, 0}, Black}});
  // A second drawing of the same missing picture must not report it again: exactly one fault is
  // expected.
  Shoot(270);
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("no-such-thing")));
}

TEST_F(RenderTest, ADrawingOfOursStandsInForThePictureOfTheSetWithItsName) {
  // Both names must give the same size, so that the one drawing can stand where the other did.
  EXPECT_EQ(Sprite("dog").Size(), Vec2(320, 320));
  EXPECT_EQ(Sprite("set/dog").Size(), Vec2(320, 320));
  EXPECT_EQ(Sprite("fox").Size(), Vec2(32, 32));
}

TEST_F(RenderTest, ClosedShapesFillTheirBoxAndFaceOutwards) {
  const Vec3 size(4, 1, 3);
  // Goes through the names of the enum, so a shape added there is tested as well.
  for (const auto& [name, shape] : EnumNames(MeshShape{})) {
    const Mesh mesh = Mesh::Primitive(shape, size);
    Mesh wound = mesh;
    // Recomputes the normals from the winding of the triangles, to compare with those the shape
    // came with.
    wound.RecalculateNormals();
    Vec3 extent(0);
    float agreement = 0;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
      extent = glm::max(extent, 2.f * glm::abs(mesh.vertices[i]));
      // Averages the cosine between the two normals over the vertices. Rounded and sharp edges
      // lower it a little; a shape wound inside out would come out negative.
      agreement += glm::dot(mesh.normals[i], wound.normals[i]) / mesh.vertices.size();
    }
    EXPECT_GT(agreement, 0.7f) << name;
    // Twice the largest coordinate on each axis is the size of a centred shape. Open shapes are
    // flat, so their depth must be 0.
    EXPECT_LT(glm::distance(extent, mesh.closed ? size : Vec3(4, 1, 0)), 0.01f) << name;
  }
}

TEST_F(RenderTest, ALineBakesToARibbonOfItsWidthEvenWithoutLength) {
  const Ref<Camera> camera = Make("{Camera: {}}")->Get<Camera>();
  const Ref<LineRenderer> line = Make("{LineRenderer: {width: 2}}")->Get<LineRenderer>();
  for (const float length : {0.f, 10.f}) {
    // The first two points coincide, and with length 0 all three do, so a direction taken from
    // neighbouring points would be a division by zero.
    line->positions = {{0, 0, 60}, {0, 0, 60}, {length, 0, 60}};
    const Mesh mesh = line->BakeMesh(*camera);
    ASSERT_GT(mesh.vertices.size(), 4u);
    // A single strip or fan of n vertices has n - 2 triangles, with three indices each.
    EXPECT_EQ(mesh.triangles.size(), 3 * (mesh.vertices.size() - 2));
    for (const Vec3 vertex : mesh.vertices) {
      // The clamp finds the nearest point of the line, and each vertex must lie 1 from it, half
      // the width. This holds for the round ends too: a vertex at x -1 is measured from x 0.
      EXPECT_NEAR(glm::distance(vertex, Vec3(std::clamp(vertex.x, 0.f, length), 0, 60)), 1, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace mindloft
