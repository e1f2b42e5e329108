/*
 * Checks the step language that drives playtests: gestures, device poses, the places that names
 * stand for, and the errors of impossible steps. Tests build small scenes from YAML, run steps
 * through `Play` and compare positions, sensor values or messages. `afterFrame` lets a test move
 * or measure something in every frame while a step is running.
 */
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 2; }

class Steps : public EngineTest {};
class StepsAtAnyRate : public Steps, public testing::WithParamInterface<int> {
 protected:
  // The base class has launched the engine by now, so the rate applies to the frames that the test
  // itself runs.
  StepsAtAnyRate() { fps = GetParam(); }
};

TEST_P(StepsAtAnyRate, GesturesEndWhereTheyWereSent) {
  const Ref<Node> piece = MakeOnCanvas("{name: Piece, size: 200, Drag: {}}");
  const Ref<Node> boat = MakeOnCanvas("{name: Boat, at: [-300, 600], size: 100}");
  const Ref<Node> dial =
      MakeOnCanvas("{name: Dial, at: [0, -600], size: 300, PinchScale: {}, TwistRotate: {}}");
  Frame();

  // Both offsets count from where Piece stood when the drag began. Counted from its place after
  // the first leg, it would end at -100 instead of -200.
  Play("drag Piece Piece+100,0 Piece+-200,-50");
  EXPECT_THAT(piece->AnchoredPosition(), IsAt(-200, -50));

  // The boat covers 1200 units a second at any frame rate and stops at x = 300, so the drag has to
  // follow a target that moves while the finger is on its way.
  afterFrame = [&] {
    boat->SetAnchoredPosition({std::min(boat->AnchoredPosition().x + 1200.f / fps, 300.f), 600});
  };
  Play("drag Piece Boat");
  EXPECT_THAT(piece->AnchoredPosition(), IsAt(300, 600));

  // Finger 2 takes Piece 300 down from (300, 600). Two pinches multiply, 1.5 × 1.5 = 2.25, and the
  // twist goes past half a turn to show that the angle does not wrap.
  Play("press 2 Piece\nmove 2 Piece+0,-300\nrelease\nrepeat 2 pinch Dial 1.5\ntwist Dial 200");
  EXPECT_THAT(piece->AnchoredPosition(), IsAt(300, 300));
  EXPECT_NEAR(dial->LocalScale().x, 2.25f, 0.01f);
  EXPECT_NEAR(dial->Angle(), 200, 0.5f);
}

TEST_P(StepsAtAnyRate, PosesAndShakesReachTheSensors) {
  const std::pair<std::string, Vec3> poses[] = {{"left", {-1, 0, 0}},       {"right", {1, 0, 0}},
                                                {"face-up", {0, 0, -1}},    {"face-down", {0, 0, 1}},
                                                {"upside-down", {0, 1, 0}}, {"upright", {0, -1, 0}}};
  for (const auto& [pose, gravity] : poses) {
    Play("tilt " + pose);
    EXPECT_LT(glm::distance(Input::Acceleration(), gravity), 0.01f) << pose;
  }
  Play("tilt upright");
  // A shake jolts the device along one of its axes only; a bare one goes from side to side.
  for (const auto& [step, axis] : {std::pair("shake", 0), {"shake x", 0}, {"shake y", 1}}) {
    Vec2 joltSeconds{};
    afterFrame = [&] {
      // Adds up the time each axis spends above the threshold. Gravity has length 1 and so never
      // counts by itself.
      for (int i : {0, 1}) joltSeconds[i] += std::abs(Input::Acceleration()[i]) > 3.2f ? 1.f / fps : 0;
    };
    Play(step);
    // At 20 frames a second one frame lasts 0.05 s, so the tolerance is one frame at the slowest
    // rate.
    EXPECT_NEAR(joltSeconds[axis], 0.16f, 0.05f) << step;
    EXPECT_EQ(joltSeconds[1 - axis], 0) << step;
  }
}

INSTANTIATE_TEST_SUITE_P(Fps, StepsAtAnyRate, testing::Values(20, 60, 144));

// Results are in screen pixels counted from the bottom left, with the middle at (540, 960).
TEST_F(Steps, PlacesAreSeenThroughCamerasAndMirrors) {
  MakeOnCanvas("{name: Shed, children: [{name: Knob}]}");
  // The name itself holds "-1", which must not be read as an offset, and Shed has a Knob too.
  // Scale 2 doubles the inner position: 540 + 100 + 20 = 660 and 960 + 40 = 1000. It doubles a
  // step's offset as well, so -10,5 moves the place by (-20, 10).
  MakeOnCanvas(
      "{name: Door-1, at: [100, 0], scale: 2, children: [{children: [{name: Knob, at: [10, 20]}]}]}");
  MakeOnCanvas("{at: [0, 200], size: 400, RawImage: {renderTexture: {name: View, size: [800, 800]}}}");
  // Eight world units fill the 400-unit image, 50 to each. Rock is (2, -1) from this camera, so it
  // appears at (100, -50) from the image's middle at (540, 1160).
  Make("{at: [50, 0, -10], Camera: {orthographicSize: 4, cullingMask: World, targetTexture: View}}");
  Make("{name: Rock, layer: World, at: [52, -1]}");
  // Here 19.2 units fill 1920 pixels, 100 to each, which puts Tree at (540 + 100, 960 + 200).
  Make("{at: [0, 0, -10], Camera: {orthographicSize: 9.6, cullingMask: Map}}");
  Make("{name: Tree, layer: Map, at: [1, 2]}");
  Frame();

  EXPECT_THAT(Locate("100,200"), IsAt(100, 1720));
  EXPECT_THAT(Locate("Door-1/Knob"), IsAt(660, 1000));
  EXPECT_THAT(Locate("Door-1/Knob-10,5"), IsAt(640, 1010));
  EXPECT_THAT(Locate("Rock"), IsAt(640, 1110));
  EXPECT_THAT(Locate("Tree"), IsAt(640, 1160));
}

TEST_F(Steps, AStepThatCannotBeMadeSaysWhy) {
  MakeOnCanvas("{name: Hidden, active: false}");
  MakeOnCanvas("{name: Far, at: [900, 0]}");
  MakeOnCanvas("{name: Under, size: 100, Button: {}}");
  // Made after Under and larger, so it lies on top and takes the touches; this is why waiting for
  // Under runs out.
  MakeOnCanvas("{name: Lid, box: ink, size: 300, raycastTarget: true}");
  Frame();
  const std::pair<const char*, const char*> cases[] = {
      {"lick Lid", "none of: tap"},      {"tap Nobody", "nothing is named"},
      {"tap Hidden", "not active"},      {"tap Far", "off the screen"},
      {"wait Under 1", "stays covered"}, {"drag Lid Nobody", "nothing is named"},
      {"drag Lid", "missing"},           {"pinch Lid half", "not a number"},
      {"shake z", "none of: x y"},       {"move Lid", "not down"},
      {"type 42", "no field"},           {"wait -1", "negative"},
      {"press Lid Lid", "already down"}, {"shake x twice", "too many"}};
  for (const auto& [step, reason] : cases) {
    const auto play = [this, line = step] { Play(line); };
    EXPECT_THAT(play, ThrowsMessage<StepError>(HasSubstr(reason))) << step;
    // A failed step must lift the fingers it put down, or the next case would start with one still
    // pressed.
    EXPECT_TRUE(Fingers().empty()) << step;
  }
}

}  // namespace
}  // namespace mindloft
