#include "engine/input/drag.h"
#include "engine/input/gestures.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 Middle{540, 960};

class InputTest : public EngineTest {
 protected:
  void Stage(const std::string& children) {
    stage = MakeOnCanvas("{name: Stage, size: [1000, 1160], DragArea: {}, children: [" + children + "]}");
    Frame();
  }
  void Note(EventBase& event, std::string word) {
    event.AddCall(stage, [this, word](const void* const*) { notes.push_back(word); });
  }
  std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }
  /// One frame at each offset from the middle of the screen, without lifting.
  void Slide(std::initializer_list<Vec2> path) {
    for (const Vec2 point : path) {
      Touch(0, Middle + point);
      Frame();
    }
  }
  void Stroke(std::initializer_list<Vec2> path) {
    Slide(path);
    Lift(0);
    Frame();
  }
  Vec2 At(std::string_view name) const { return glm::round(Find(name)->AnchoredPosition()); }

  Ref<Node> stage;
  std::vector<std::string> notes;
};

TEST_F(InputTest, FingersEndAsTapsSwipesOrNeither) {
  Stage("");
  Note(Input::FingerUp(), "up");
  Note(Input::FingerTapped(), "tap");
  Note(Input::FingerSwiped(), "swipe");

  Stroke({{0, 0}, {10, 0}});
  EXPECT_THAT(TakeNotes(), ElementsAre("up", "tap"));
  Stroke({{0, 0}, {0, 200}});
  EXPECT_THAT(TakeNotes(), ElementsAre("up", "swipe"));
  Stroke({{0, 0}, {0, 200}, {0, 0}});
  EXPECT_THAT(TakeNotes(), ElementsAre("up"));

  for (const float threshold : {0.5f, 1.f}) {
    Input::SetTapThreshold(threshold);
    Slide({{0, 0}});
    Wait(0.75f);
    Stroke({{0, 200}});
  }
  EXPECT_THAT(TakeNotes(), ElementsAre("up", "up", "swipe"));
}

TEST_F(InputTest, AWholeStrokeWithinOneFrameShowsEveryPhase) {
  Stage("{name: Piece, size: 200, Drag: {}}");
  Touch(0, Middle);
  Touch(0, Middle + Vec2(300, 0));
  Lift(0);
  for (const FingerPhase phase : {FingerPhase::Began, FingerPhase::Moved, FingerPhase::Ended}) {
    Frame();
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_EQ(Input::Fingers()[0].phase, phase);
  }
  Frame();
  EXPECT_TRUE(Input::Fingers().empty());
  EXPECT_EQ(At("Piece"), Vec2(300, 0));
}

TEST_F(InputTest, APauseEndsTouchesWithoutATap) {
  Stage("{name: Bell, size: 200, Tappable: {}}");
  Note(Get<Tappable>("Bell")->onUp, "up");
  Note(Get<Tappable>("Bell")->onTap, "tap");
  Note(Input::FingerTapped(), "tap");
  Slide({{0, 0}});
  Pause(1);
  Frames(2);
  EXPECT_THAT(notes, ElementsAre("up"));
  EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(InputTest, TheTopmostThingThatTakesTouchesIsHit) {
  const std::pair<const char*, const char*> cases[] = {
      {"{name: Over, size: 100, Tappable: {}}", "Over"},
      {"{name: Over, size: 100, box: ink}", "Under"},
      {"{name: Over, size: 100, box: ink, raycastTarget: true}", "Over"},
      {"{name: Over, size: 100, Tappable: {enabled: false}}", "Under"},
      {"{name: Over, size: 100, Drag: {interactable: false}}", "Under"},
      {"{name: Over, size: 100, Button: {interactable: false}}", "Over"},
      {"{name: Over, size: 100, scale: 0, Tappable: {}}", "Under"},
      {"{opacity: 0, children: [{name: Over, size: 100, Tappable: {}}]}", "Under"},
      {"{at: [80, 0], size: 100, Mask: {}, children: [{name: Over, size: 400, Tappable: {}}]}", "Under"},
      {"{name: Over, at: [0, 90], size: [200, 20], angle: 90, Tappable: {}}", "Over"},
      {"{name: Over, Tappable: {}, children: [{size: 100, box: ink}]}", "Over"},
      {"{name: Over, size: 100, Tappable: {}, Canvas: {overrideSorting: true, sortingOrder: -1}}", "Under"},
  };
  for (const auto& [over, expected] : cases) {
    Stage(std::string("{name: Under, size: 300, Tappable: {}}, ") + over);
    EXPECT_EQ(Input::HitTest(Middle)->Name(), expected) << over;
    stage->Destroy();
  }
}

TEST_F(InputTest, OneNodeCanBeTappedAndDragged) {
  Stage("{scale: 2, children: [{name: Piece, size: 100, Tappable: {}, Drag: {}}]}");
  Note(Get<Tappable>("Piece")->onTap, "tap");
  Note(Get<Drag>("Piece")->onBegin, "begin");
  Note(Get<Drag>("Piece")->onEnd, "end");
  Stroke({{0, 0}, {3, 0}});
  EXPECT_THAT(TakeNotes(), ElementsAre("tap"));
  Stroke({{40, 0}, {140, 0}, {240, -100}});
  EXPECT_THAT(TakeNotes(), ElementsAre("begin", "end"));
  EXPECT_EQ(At("Piece"), Vec2(100, -50));
}

TEST_F(InputTest, DragsKeepToTheirLimits) {
  const std::pair<const char*, Vec2> cases[] = {
      {"{}", {400, 480}},
      {"{confined: false}", {530, 900}},
      {"{horizontal: false}", {0, 480}},
      {"{max: [50, 70]}", {50, 70}},
      {"{returns: true}", {0, 0}},
  };
  for (const auto& [fields, expected] : cases) {
    Stage(std::string("{name: Piece, size: 200, Drag: ") + fields + "}");
    Stroke({{0, 0}, {530, 900}});
    Wait(0.5f);
    EXPECT_EQ(At("Piece"), expected) << fields;
    stage->Destroy();
  }
}

TEST_F(InputTest, ADragThatIsTakenAwayLeavesItsPieceAlone) {
  const std::function<void(Drag&)> ways[] = {
      [](Drag& drag) { drag.Destroy(); },
      [](Drag& drag) { drag.SetInteractable(false); },
      [](Drag& drag) { drag.SetEnabled(false), drag.SetEnabled(true); },
  };
  for (const auto& takeAway : ways) {
    Stage("{name: Piece, size: 200, Drag: {returns: true}}");
    Note(Get<Drag>("Piece")->onEnd, "end");
    Slide({{0, 0}, {100, 0}});
    takeAway(*Get<Drag>("Piece"));
    Stroke({{200, 0}, {300, 0}});
    Wait(0.5f);
    EXPECT_EQ(At("Piece"), Vec2(100, 0));
    EXPECT_THAT(notes, IsEmpty());
    stage->Destroy();
  }
}

TEST_F(InputTest, TwoFingersScaleAndTurnOnlyThePieceBetweenThem) {
  Stage(R"({name: Piece, size: 400, Drag: {}, PinchScale: {max: 3}, TwistRotate: {}},
           {name: Beside, at: [150, 0], size: 200, PinchScale: {}})");
  const auto spread = [&](Vec2 half) {
    Touch(0, Middle - half);
    Touch(1, Middle + half);
    Frame();
  };
  spread({100, 0});
  spread({0, 200});
  EXPECT_NEAR(Find("Piece")->LocalScale().x, 2, 1e-4);
  EXPECT_NEAR(Find("Piece")->Angle(), 90, 1e-2);
  spread({0, 0});
  spread({0, 800});
  EXPECT_FLOAT_EQ(Find("Piece")->LocalScale().x, 3);
  EXPECT_EQ(At("Piece"), Vec2(0));
  EXPECT_EQ(Find("Beside")->LocalScale().x, 1);
}

TEST_F(InputTest, GesturesPassTheLevelsOwnPiecesButNotAPopup) {
  Stage(
      "{name: Shield, size: 400, PinchScale: {}, FingerSwipe: {}, MultiSwipe: {}}, {size: 900, Tappable: "
      "{}}");
  Note(Get<FingerSwipe>("Shield")->onSwipe, "swipe");
  Note(Get<MultiSwipe>("Shield")->onSwipe, "multi");
  const auto tryAll = [&] {
    Stroke({{0, 0}, {200, 0}});
    for (const Vec2 shift : {Vec2(0), Vec2(25, 300)}) {
      Touch(0, Middle + Vec2(-50 + shift.x, shift.y));
      Touch(1, Middle + Vec2(50 - shift.x, shift.y));
      Frame();
    }
    LiftAll();
    Frame();
  };
  tryAll();
  EXPECT_THAT(TakeNotes(), ElementsAre("swipe", "multi"));
  EXPECT_FLOAT_EQ(Find("Shield")->LocalScale().x, 0.5f);

  MakeOnCanvas("{stretch: both, box: ink, raycastTarget: true}");
  tryAll();
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_FLOAT_EQ(Find("Shield")->LocalScale().x, 0.5f);
}

TEST_F(InputTest, HoverAndSelectionFollowTheFinger) {
  Stage("{name: Pad, size: 200, PointerHover: {}, Selectable: {}}");
  Note(Get<PointerHover>("Pad")->onEnter, "enter");
  Note(Get<PointerHover>("Pad")->onExit, "exit");
  Note(Get<Selectable>("Pad")->onSelect, "select");
  Note(Get<Selectable>("Pad")->onDeselect, "deselect");
  Stroke({{-300, 0}, {0, 0}, {50, 0}});
  EXPECT_THAT(TakeNotes(), ElementsAre("enter", "exit"));
  Stroke({{0, 0}, {300, 0}});
  EXPECT_THAT(TakeNotes(), ElementsAre("enter", "select", "exit", "deselect"));
}

}  // namespace
}  // namespace mindloft
