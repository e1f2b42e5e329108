/*
 * Checks the detectors that turn contacts, widgets, drags, pinches, shakes, tilts and swipes into
 * calls on a level. A test level built from text takes the place of a real one and writes each
 * call into a list, which the tests compare with what they expect. Gestures are played through the
 * input, while shakes and exact poses are set directly as accelerometer readings. Helpers that
 * work out a number, a pose or a swipe direction are also called directly.
 */
#include "mechanics/detectors/gyro_utility.h"
#include "mechanics/detectors/swipe_listener.h"
#include "mechanics/moves.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using testing::ElementsAre;
using enum DeviceOrientation;

/// A level that writes down what its detectors report.
class Reports : public BaseCellManager {
  COMPONENT(Reports, BaseCellManager)
  HANDLERS(Swiped, Answered)

 public:
  std::vector<std::string> heard;

  // The overrides write the report down and do not pass it on to the base class.
  void NextStep() override { heard.push_back("step"); }
  void NextStepWithInteraction(const Contact& nodes) override {
    // The order of the names matters: a meeting of two players that both report it gives two
    // entries, each the other way round.
    heard.push_back(nodes[0]->Name() + ">" + nodes[1]->Name());
  }
  void NextStepWithValues(const std::vector<std::string>& values) override { heard.push_back(values[0]); }
  // The direction and the area's index become one entry, so a swipe up in the first area reads N0.
  void Swiped(char direction, int area) { heard.push_back(direction + std::to_string(area)); }
  void Answered() { heard.push_back("answer"); }
};
REGISTER(Reports)

class DetectorTest : public EngineTest {
 protected:
  Ref<Reports> MakeLevel(const std::string& yaml) {
    // The given text continues the level's own mapping, so it has to start with a key at the
    // outermost level, such as children or another component.
    const Ref<Node> level = MakeOnCanvas("size: [1000, 1000]\nReports:\n" + yaml);
    Wait(0.5f);
    return level->Get<Reports>();
  }
  void Feel(Vec3 acceleration, float seconds) {
    // This replaces the whole set of sensor readings, and the new one stays in force until the
    // next call. A plain Wait afterwards therefore still feels the same acceleration.
    host.sensors = Sensors{.acceleration = acceleration};
    Wait(seconds);
  }
};

TEST_F(DetectorTest, ContactsAreReportedByTagAndFlag) {
  const Ref<Reports> level = MakeLevel(R"(
parts:
  piece: {use: [kit/draggable, kit/player], size: 100}
children:
  - {name: Goal, use: kit/target, size: 100}
  - {name: Plain, use: piece, at: [0, 300], interactWithTarget: false}
  - {name: Pair, use: piece, at: [-300, 0], interactWithinPlayers: true}
  - {name: Friend, use: piece, at: [-300, 300], interactWithinPlayers: true}
)");
  Play("drag Friend Pair Friend\ndrag Plain Goal Plain\ndrag Pair Goal");
  // The order is left open, but the number is not: a report too many or too few fails.
  EXPECT_THAT(level->heard, testing::UnorderedElementsAre("Friend>Pair", "Pair>Friend", "step", "Pair>Goal"));
}

TEST_F(DetectorTest, AnswerWidgetsSubmitWhatTheyShow) {
  const Ref<Reports> buttons = MakeLevel("children: [{use: kit/answer-buttons}]");
  Play("tap Minus\nrepeat 3 tap Plus\ntap Minus\ntap Submit");
  EXPECT_THAT(buttons->heard, ElementsAre("2"));
  // Both levels have a button named Submit, so the first has to go before the second is made.
  buttons->Owner().Destroy();

  const Ref<Reports> pad = MakeLevel(R"(
children:
  - {use: kit/answer-pad}
  - {name: Word, at: [0, 300], size: [400, 140], text: "", InputField: {onSubmit: Submit}, TextInput: {defaultText: .}}
)");
  // The pad shows 4, then 41, then 4 again and at last 40, and only that last text is submitted.
  Play("tap Key4\ntap Key1\ntap Erase\ntap Key0\ntap Submit\ntap Word\ntype owl");
  host.Running().Send(Key::Enter);
  Frame();
  EXPECT_THAT(pad->heard, ElementsAre("40", "owl"));
}

TEST(TypedNumberTest, AcceptsOneWholeNumberOnly) {
  EXPECT_EQ(TypedNumber({" +7 "}), 7);
  EXPECT_EQ(TypedNumber({"-12"}), -12);
  // Eleven nines do not fit a 32-bit int, and that is refused like any other text that is not a
  // number.
  for (const char* text : {"", " ", "seven", "7.5", "+-7", "7 7", "99999999999"})
    EXPECT_FALSE(TypedNumber({text})) << text;
  // The list has to hold exactly one value; none or two give no number.
  EXPECT_FALSE(TypedNumber({}));
  EXPECT_FALSE(TypedNumber({"1", "2"}));
}

// The screen is 1080 x 1920 pixels, and the canvas's middle is at 540, 960.
TEST_F(DetectorTest, ConstrainedDragsKeepToTheirPathAndRememberHowFarTheFingerWent) {
  MakeLevel(R"(
children:
  - {name: Cabin, size: 100, at: [100, 0], CircularDrag: {radius: 100}}
  - at: [-400, -600]
    children: [{name: Slider, size: 100, DiagonalDrag: {minLocation: [0, 0], maxLocation: [100, 100]}}]
)");
  const auto at = [this](std::string_view name) { return Find(name)->AnchoredPosition(); };
  const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1.5f; };
  // The finger ends at 100, -100 from the circle's middle. The nearest point on a circle of radius
  // 100 lies in the same direction, at 100 divided by the root of two, or 70.7, on both axes.
  Play("drag 640,960 640,1060");
  EXPECT_PRED2(near, at("Cabin"), Vec2(70.7f, -70.7f));

  const std::pair<const char*, Vec2> slides[] = {
      {"190,1560", {25, 25}}, {"940,760", {100, 100}}, {"540,1160", {100, 100}}, {"190,1510", {50, 50}}};
  // The slider's parent stands at -400, -600 from the middle, which is 140, 1560 on the screen. A
  // finger 50 to the right of it projects onto the diagonal at 25, 25, and one far beyond the end
  // is held at 100, 100. Coming back to 50, 50 gives exactly that, so the overshoot has not
  // shifted the drag.
  Play("press 140,1560");
  for (const auto& [place, expected] : slides) {
    Play(std::string("move ") + place);
    EXPECT_PRED2(near, at("Slider"), expected) << place;
  }
  Play("release");
}

TEST_F(DetectorTest, APinchPlaysEverySetBelowItOnceOnly) {
  const Ref<Reports> level = MakeLevel(R"(
children:
  - name: Cheek
    size: 400
    PinchScale: {min: 1, max: 1, onPinch: OnPinchAction}
    OnPinch:
    transitions: [{call: NextStep}]
    children: [{size: 100, transitions: [{call: NextStep}]}]
)");
  Play("pinch Cheek 0.6\nwait 0.5\npinch Cheek 0.6\nwait 0.5");
  // The two steps come from the set on Cheek and the set on its child; the second pinch adds none.
  EXPECT_THAT(level->heard, ElementsAre("step", "step"));
}

TEST_F(DetectorTest, ShakesNeedStrengthAndAPauseAndRunOut) {
  const Ref<Reports> level = MakeLevel("ShakeListener: {cellManager: ., shakeCount: 2}");
  // A reading just under 3.2 is too weak however long it lasts, while 3.2 itself is enough.
  Feel({3.19f, 0, 0}, 0.5f);
  EXPECT_EQ(level->heard.size(), 0);
  Feel({3.2f, 0, 0}, 0.15f);
  EXPECT_EQ(level->heard.size(), 1);
  // The strong reading is still in force, so a second shake follows after the pause. Two seconds
  // would leave room for more, but shakeCount ends it at two.
  Wait(2);
  EXPECT_EQ(level->heard.size(), 2);
}

TEST_F(DetectorTest, AShakeIsAnsweredOnceAPauseAndCountsNoStep) {
  const Ref<Reports> level = MakeLevel("ShakeReply: {onShake: Answered, interval: 1}");
  // A reading of 1 is only gravity on a device at rest and must not be answered.
  Feel({0, -1, 0}, 0.5f);
  EXPECT_THAT(level->heard, testing::IsEmpty());
  Feel({0, -3.3f, 0}, 0.5f);
  EXPECT_THAT(level->heard, ElementsAre("answer"));
  // The strong reading has now lasted 1.2 seconds in all, just past the interval of 1, which
  // allows one more answer.
  Feel({0, -3.3f, 0}, 0.7f);
  EXPECT_THAT(level->heard, ElementsAre("answer", "answer"));
  EXPECT_EQ(level->stepSize, 0);
}

TEST_F(DetectorTest, AWrongTiltIsAnsweredAsItComesAtItsPaceAndCountsNoStep) {
  const Ref<Reports> level = MakeLevel("TiltReply: {onTilt: Answered, poses: [LandscapeRight, FaceDown], interval: 4}");
  Play("tilt left\nwait 0.5\ntilt upright\nwait 0.5");
  EXPECT_THAT(level->heard, testing::IsEmpty());
  Play("tilt right\nwait 2");
  EXPECT_THAT(level->heard, ElementsAre("answer"));
  // The second tilt to the right comes within 4 seconds of the first answer and stays unanswered.
  // By the time the device lies face down, about 5 seconds have passed, so that pose is answered.
  Play("tilt upright\nwait 0.5\ntilt right\nwait 0.5\ntilt upright\nwait 2\ntilt face-down\nwait 0.5");
  EXPECT_THAT(level->heard, ElementsAre("answer", "answer"));
  EXPECT_EQ(level->stepSize, 0);
}

TEST_F(DetectorTest, ThePoseFollowsTheAccelerometerWithinItsTolerance) {
  const std::tuple<Vec3, float, DeviceOrientation> cases[] = {
      {{0, -0.9f, 0.1f}, 0, Portrait},     {{0, -0.79f, 0.1f}, 0, Unknown},
      {{0, -0.79f, 0.1f}, 0.5f, Portrait}, {{0.6f, -0.9f, 0}, 0, Unknown},
      {{0, 1, 0}, 0, PortraitUpsideDown},  {{-1, 0, 0}, 0, LandscapeLeft},
      {{0.84f, 0, 0}, 0.7f, Unknown},      {{0, 0, 1}, 0, FaceDown},
  };
  for (const auto& [acceleration, sensitivity, pose] : cases) {
    // No time needs to pass, because the pose is worked out from the current reading alone.
    Feel(acceleration, 0);
    EXPECT_EQ(GyroUtility::GetOrientationFromAccelerometer(sensitivity), pose);
  }
}

TEST_F(DetectorTest, AnOrientationIsHeardOnceAndReportedOnlyWhenAsked) {
  const Ref<Reports> level = MakeLevel(R"(
children:
  - {OrientationListener: {targetOrientation: LandscapeLeft, isCallBaseNextStep: true}}
  - {OrientationListener: {targetOrientation: LandscapeLeft, effectedObjects: Skid}}
  - {OrientationListener: {targetOrientation: Unknown, isCallBaseNextStep: true}}
  - name: Skid
    transitions:
      - call: Swiped(S, 9)
)");
  Play("tilt left\nwait 0.5\ntilt upright\nwait 0.5\ntilt left\nwait 0.5");
  // The second tilt to the left adds nothing. The listener with effectedObjects plays Skid's
  // transitions without a step, and the one waiting for Unknown is not heard at all.
  EXPECT_THAT(level->heard, testing::UnorderedElementsAre("step", "S9"));
}

TEST_F(DetectorTest, EveryDetectionMethodKnowsTheSixPoses) {
  using enum OrientationDetectionMethod;
  // The type needs its namespace here, because the using enum above brings in an enumerator of the
  // same name that hides it.
  const std::pair<std::string, mindloft::DeviceOrientation> poses[] = {
      {"left", LandscapeLeft}, {"right", LandscapeRight}, {"upside-down", PortraitUpsideDown},
      {"face-up", FaceUp},     {"face-down", FaceDown},   {"upright", Portrait}};
  GyroUtility::ResetRotation();
  for (const auto& [name, pose] : poses) {
    Play("tilt " + name + "\nwait 0.5");
    for (const auto method : {DeviceOrientation, GyroAttitude, Acceleration}) {
      GyroUtility::SetDetectionMethod(method);
      EXPECT_TRUE(GyroUtility::IsHeld(pose, 0.5f)) << name << " by method " << static_cast<int>(method);
    }
  }
}

TEST_F(DetectorTest, SwipesAreFoundInScaledAreasAndTheThresholdIsGivenBack) {
  const float threshold = Input::TapThreshold();
  const Ref<Reports> level = MakeLevel(R"(
at: [150, -200]
children:
  - at: [40, 60]
    scale: 0.5
    FingerSwipe: {onSwipe: OnFingerSwipe}
    SwipeListener: {SwipeAreas: [Wide, Small], OnFingerSwipeEvent: Swiped}
    children: [{name: Wide, size: [800, 200]}, {name: Small, at: [300, 0], size: 100}]
)");
  Play("swipe Wide up\nswipe Small left\nswipe Wide+0,300 down");
  // Small lies inside Wide, so a swipe on it is reported for both areas. The last swipe starts 300
  // away from Wide, outside both, and is not heard.
  EXPECT_THAT(level->heard, ElementsAre("N0", "W0", "W1"));
  // Equal parts in both directions make a tie: up and right counts as north, down and right as
  // east.
  EXPECT_EQ(SwipeListener::GetSwipeDirection({1, 1}), 'N');
  EXPECT_EQ(SwipeListener::GetSwipeDirection({1, -1}), 'E');

  // The tap threshold belongs to the whole input, so the listener has to give it back once it is
  // destroyed.
  EXPECT_EQ(Input::TapThreshold(), 1);
  level->Owner().Destroy();
  Frame();
  EXPECT_EQ(Input::TapThreshold(), threshold);
}

}  // namespace
}  // namespace mindloft
