#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/flourish.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/transition_set.h"
#include "engine/content/template.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f; }

using AnimationTest = EngineTest;

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (const auto& [name, ease] : EnumNames(Ease{})) {
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02f) << name << " at " << i;
    }
  }
}

TEST_F(AnimationTest, AChainTakesTheSameTimeAtAnyFrameRate) {
  for (const int rate : {5, 30, 144}) {
    fps = rate;
    const Ref<Node> node = Make("{name: Ball}");
    const double start = Time::Now();
    double calledAfter = 0;
    Animation chain = Animate(node);
    for (int i = 0; i < 20; ++i) chain.MoveBy(node, {10, 0}, 0.03f).Then(0.02f);
    chain.Call([&] { calledAfter = Time::Now() - start; });

    ASSERT_TRUE(WaitUntil([&] { return !chain.IsPlaying(); }));
    EXPECT_NEAR(calledAfter, 1, 0.001) << rate;
    EXPECT_THAT(node->LocalPosition(), IsAt(200, 0)) << rate;
  }
}

TEST_F(AnimationTest, ANewerTweenTakesOverItsPropertyButTheOlderChainStillCalls) {
  const Ref<Node> node = Make("{name: Ball}");
  bool called = false;
  Animate(node).Move(node, {900, 0}, 2).Scale(node, 3, 2).Then().Call([&] { called = true; });
  Wait(0.5f);
  Animate(node).Move(node, {0, 50}, 0.5f);
  Wait(2);
  EXPECT_THAT(node->LocalPosition(), IsAt(0, 50));
  EXPECT_EQ(node->LocalScale().x, 3);
  EXPECT_TRUE(called);
}

TEST_F(AnimationTest, LoopsRestartReturnOrAddUp) {
  const std::pair<LoopType, float> cases[] = {
      {LoopType::Restart, 25}, {LoopType::Yoyo, 75}, {LoopType::Incremental, 325}, {LoopType::Replay, 100}};
  fps = 20;
  for (const auto& [type, x] : cases) {
    const Ref<Node> node = Make("{name: Ball}");
    Animate(node).Move(node, {100, 0}, 1, Ease::Linear).Loop(Animation::Forever, type);
    Wait(3.25f);
    EXPECT_THAT(node->LocalPosition(), IsAt(x, 0)) << NameOf(type);
  }
}

TEST_F(AnimationTest, TurnsTakeTheShortestWayOrTheWholeAngle) {
  const Ref<Node> shortest = Make("{angle: 10}"), whole = Make("{angle: 10}");
  Animate(whole)
      .Rotate(shortest, 330, 1, Ease::Linear)
      .Rotate(whole, {0, 0, 360}, 1, Ease::Linear, RotateMode::FastBeyond360, true);
  Wait(0.5f);
  EXPECT_NEAR(shortest->Angle(), 350, 0.1f);
  EXPECT_NEAR(whole->Angle(), 190, 0.1f);
}

TEST_F(AnimationTest, AChainEndsWithItsOwnerAndOutlivesItsTarget) {
  const Ref<Node> level = Make("{children: [{name: Ball}, {name: Prop}]}");
  std::string calls;
  Animate(Find("Prop")).Then(1).Call([&] { calls += "destroyed "; });
  Animate(level).Move(Find("Prop"), {9, 9}, 1).Then().Call([&] { calls += "outlived "; });
  Animate(Find("Ball")).Then(2).OnComplete([&] { calls += "cancelled "; });
  Wait(0.5f);
  Find("Prop")->Destroy();
  Wait(1);
  Scene::CancelRoutinesUnder(*level);
  Wait(1);
  EXPECT_EQ(calls, "outlived ");
}

TEST_F(AnimationTest, OnlyARealTimeChainRunsWhileTheGameStandsStill) {
  const Ref<Node> node = Make("{name: Ball}");
  Time::SetScale(0);
  Animate(node).MoveX(node, 5, 0.2f);
  Animate(node).RealTime().MoveY(node, 7, 0.2f);
  Wait(1);
  EXPECT_THAT(node->LocalPosition(), IsAt(0, 7));
}

TEST_F(AnimationTest, StepsPlayInTheirWrittenOrder) {
  const Ref<Node> stage = MakeOnCanvas(R"(
transitions:
  - - {move: Hat, to: Head, offset: [0, 40], arc: 200, in: 1}
    - {say: Bubble, text: {en: Mine!, zh: 我的！}, in: 1}
    - {vanish: Fly, delay: 0.6}
    - then
    - {attach: Hat, to: Head}
    - {wait: 1}
    - {call: Head.SetActive(false)}
  - - {move: Fly, to: home, in: 0}
children:
  - {name: Hat, at: [-300, 0]}
  - {name: Fly, at: [5, 5]}
  - {name: Bubble, active: false, children: [{name: Line, text: ""}]}
  - {at: [100, 0], scale: 2, children: [{name: Head, at: [50, -20]}]}
)");
  const Ref<Node> hat = Find("Hat"), fly = Find("Fly"), head = Find("Head");
  stage->Get<TransitionSet>()->PlayEntry(0);
  Wait(0.5f);
  EXPECT_THAT(hat->LocalPosition(), IsAt(-50, 200));
  EXPECT_EQ(Get<Label>("Line")->Text(), "Mine!");
  EXPECT_TRUE(fly->IsActive());
  Wait(1);
  EXPECT_EQ(hat->Parent(), head);
  EXPECT_THAT(hat->LocalPosition(), IsAt(0, 20));
  EXPECT_FALSE(fly->IsActive() || Find("Bubble"));
  EXPECT_TRUE(head->IsActive());
  Wait(0.6f);
  EXPECT_FALSE(head->IsActive());

  fly->SetAnchoredPosition({80, 80});
  stage->Get<TransitionSet>()->PlayEntry(1);
  EXPECT_THAT(fly->LocalPosition(), IsAt(5, 5));
}

TEST_F(AnimationTest, AMistakenStepFailsWithItsPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {"{jiggle: .}", "jiggle"},   {"{shake: ., to: 3}", "'to'"},
      {"{move: .}", "either"},     {"{move: ., by: 1, ease: Wild}", "Wild"},
      {"{hop: Nobody}", "Nobody"}, {"{sound: no-such-noise}", "no-such-noise"},
      {"{hop: .}, than", "than"}};
  for (const auto& [step, complaint] : cases) {
    const Data data = Data::Parse("name: Toy\ntransitions: [" + step + "]", "toy.yaml");
    EXPECT_THAT([&] { Check(Template::From(data)); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("toy.yaml:2"), HasSubstr(complaint))));
  }
}

TEST_F(AnimationTest, MotionsShowOnlyInThePictureAndLeaveNothingBehind) {
  const Ref<Node> toy = MakeOnCanvas("{name: Toy, size: 200, at: [10, 20], onTap: [{hop: .}, {wobble: .}]}");
  const auto drawnAt = [&] {
    const FlourishScope drawing;
    return toy->LocalPosition();
  };
  for (int i = 0; i < 3; ++i) {
    Play("tap Toy");
    Wait(0.05f);
    EXPECT_GT(drawnAt().y, 30);
    EXPECT_THAT(toy->LocalPosition(), IsAt(10, 20));
  }
  Scene::CancelRoutinesUnder(*toy);
  Frame();
  EXPECT_THAT(drawnAt(), IsAt(10, 20));
}

TEST_F(AnimationTest, AnAnimatorFollowsItsTriggers) {
  const Ref<Node> boy = Make(R"(
Animator:
  initial: walk
  states:
    walk: {loop: true, steps: [{move: ., by: [10, 0], in: 0.5}]}
    stop: []
    jump: {steps: [{hop: .}], next: stop}
)");
  Animator& animator = *boy->Get<Animator>();
  animator.SetTrigger("stop");
  animator.ResetTrigger("stop");
  Wait(2);
  animator.SetTrigger("jump");
  Wait(1);
  EXPECT_THAT(boy->LocalPosition(), IsAt(40, 0));
  EXPECT_EQ(animator.State(), "stop");
}

TEST_F(AnimationTest, ABurstOutlastsItsNodeAndThenClearsAway) {
  const Ref<Node> stage =
      MakeOnCanvas("{transitions: [{burst: Pot, count: 5}, {hide: Pot}], children: [{name: Pot}]}");
  mindloft::Play(stage);
  Wait(0.3f);
  EXPECT_EQ(stage->GetInChildren<ParticleSystem>()->ParticleCount(), 5);
  Wait(2);
  EXPECT_EQ(stage->ChildCount(), 1);
}

}  // namespace
}  // namespace mindloft
