/*
 * Runs small node trees for some frames and compares the outcome with expected words, faults or
 * positions. Tracer's hooks and routines append words to a string kept per run, and TakeTrace
 * hands that string over and leaves it empty. A trace expectation therefore covers just what was
 * noted since the previous TakeTrace, so the order of calls within a test matters.
 */
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string TakeTrace() { return std::exchange(PerRun<std::string>(), {}); }

class Tracer : public Component {
  COMPONENT(Tracer, Component)

 public:
  Ref<Node> usedInUpdate = Scene::Top();

  static void Note(const char* word) { PerRun<std::string>() += std::string(word) + " "; }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note(usedInUpdate->IsActive() ? "update" : "?"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Routine Inner(bool fails) {
    co_await Seconds(0.5f);
    if (fails) throw std::runtime_error("inner broke");
    Note("inner");
  }
  Routine Outer(bool fails) {
    Note("begin");
    co_await Inner(fails);
    co_await RealSeconds(0.5f);
    Note("end");
  }
};
REGISTER(Tracer)

using SceneTest = EngineTest;

TEST_F(SceneTest, HooksWaitForActivationAndDestructionWaitsForTheFramesEnd) {
  const Ref<Node> hidden = Make("active: false");
  const Ref<Node> node = Make("Tracer:", hidden);
  Frame();
  EXPECT_EQ(TakeTrace(), "");

  hidden->SetActive(true);
  Frame();
  hidden->SetActive(false);
  hidden->SetActive(true);
  // SetActive notes disable and enable at once, with no frame between; create and start do not
  // come again.
  EXPECT_EQ(TakeTrace(), "create enable start update disable enable ");

  hidden->Destroy();
  // The node outlives Destroy until the frame ends, so one more update runs before disable and
  // destroy, and then the reference turns empty.
  EXPECT_TRUE(node);
  Frame();
  EXPECT_EQ(TakeTrace(), "update disable destroy ");
  EXPECT_FALSE(node);
}

TEST_F(SceneTest, ARequestedSceneLoadsFromWhatIsReadAheadAndTheGameMayEndWhileItIsRead) {
  // The main scene uses dozens of parts, which are still being read when the game ends.
  Scene::LoadAsync("Mindloft");
  host.Shutdown();
  Launch("");
  Scene::LoadAsync("LevelDesigner");
  Frame();
  EXPECT_EQ(Scene::Name(), "LevelDesigner");
  EXPECT_TRUE(Scene::Find("OpenButton"));
  EXPECT_THAT(host.faults, testing::IsEmpty());
}

TEST_F(SceneTest, AnEmptyReferenceIsAFaultAndTheGameGoesOn) {
  Make("{name: Broken, Tracer: }")->Get<Tracer>()->usedInUpdate = nullptr;
  Make("Tracer:");
  Frame();
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Broken")));
  EXPECT_THAT(TakeTrace(), HasSubstr("update"));
}

TEST_F(SceneTest, RoutinesNestFollowTheirClocksAndEndWithTheirOwner) {
  // Being disabled keeps the enable, start and update words out of the trace, yet its routines
  // still run.
  const Ref<Tracer> tracer = Make("Tracer: {enabled: false}")->Get<Tracer>();
  TakeTrace();
  Time::SetScale(0.5f);
  tracer->Run(tracer->Outer(false));
  // At half speed Inner's 0.5 s last 1 s and Outer's real 0.5 s follow, so 0.95 s shows just
  // "begin" and 1.5 s reaches "end".
  Wait(0.95f);
  EXPECT_EQ(TakeTrace(), "begin ");
  Wait(0.55f);
  EXPECT_EQ(TakeTrace(), "inner end ");

  Time::SetScale(1);
  tracer->Run(tracer->Outer(true));
  // Inner's exception passes through the co_await in Outer, which never reaches "end", and is
  // reported as one fault.
  Wait(2);
  EXPECT_EQ(TakeTrace(), "begin ");
  EXPECT_THAT(TakeFaults(), ElementsAre("inner broke"));

  const RoutineHandle orphan = tracer->Run(tracer->Outer(false));
  tracer->Destroy();
  Wait(2);
  EXPECT_EQ(TakeTrace(), "begin destroy ");
  EXPECT_FALSE(orphan.IsRunning());
}

TEST_F(SceneTest, AnEventSkipsListenersThatAreRemovedOrGone) {
  const Ref<Node> first = Node::Create("First"), second = Node::Create("Second");
  Event<int> event;
  int sum = 0;
  // The first call adds 1 and removes the second listener before its turn; by the second call the
  // first listener's node is gone, so the sum stays 1.
  event.Add(first, [&](int amount) {
    sum += amount;
    event.Remove(second);
  });
  event.Add(second, [&] { sum += 100; });
  event(1);
  first->Destroy();
  Frame();
  event(10);
  EXPECT_EQ(sum, 1);
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsAndReparentingKeepsThePose) {
  const Ref<Node> root = Make(R"(
size: [1000, 600]
scale: 2
children:
  - {name: Bar, anchor: top, stretch: x, pivot: top, size: [-100, 80], at: [0, -20]}
  - {name: Wheel, angle: 90, at: [100, 0], children: [{name: Spoke, at: [50, 0]}]}
)");
  const Ref<Node> bar = root->Find("Bar"), spoke = root->Find("Spoke");
  // The bar is 1000 - 100 = 900 wide and its top lies at 300 - 20 = 280, so its lower left corner
  // is (-450, 200), doubled by the scale.
  EXPECT_EQ(bar->WorldBounds().min, Vec2(-900, 400));
  root->SetSize({500, 1000});
  EXPECT_EQ(bar->WorldBounds().max, Vec2(400, 960));

  spoke->SetParent(nullptr);
  // Turned by 90 degrees, (50, 0) becomes (0, 50); added to the wheel's (100, 0) and doubled, that
  // gives (200, 100).
  EXPECT_NEAR(glm::distance(spoke->Position(), Vec3(200, 100, 0)), 0, 1e-3);
  EXPECT_NEAR(spoke->Angle(), 90, 1e-3);
  EXPECT_EQ(spoke->LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace mindloft
