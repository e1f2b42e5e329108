/*
 * Checks the particle liquids, the pin that holds a rock, and the sand that can be pressed in.
 * Each test builds a small scene from text, lets frames or seconds pass, and then counts children
 * or looks at the components that are left. Time matters throughout, because drops, falls and
 * joins happen over frames and not within the call that starts them.
 */
#include "mechanics/worlds/liquids.h"

#include <fmt/core.h>

#include "engine/physics/physics_2d.h"
#include "engine/render/mesh_renderer.h"
#include "mechanics/worlds/scene_props.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using LiquidTest = EngineTest;

TEST_F(LiquidTest, AFillCompletesItsLastRow) {
  // The count is rounded up to whole rows: 40 makes 42 and 16 makes 20, while 0 makes none.
  for (const auto& [wanted, made] : {std::pair{40, 42}, {16, 20}, {0, 0}}) {
    const Ref<Node> area = Make(fmt::format(
        "{{size: 4, LiquidFiller: {{particleCount: {}, liquidPrefab: {{name: Drop}}}}}}", wanted));
    Frames(2);
    EXPECT_EQ(area->ChildCount(), made);
  }
}

TEST_F(LiquidTest, AResetStopsTheOldFlowOfAFaucet) {
  const Ref<Node> area = Make("LiquidFiller: {FillType: Faucet, liquidPrefab: {name: Drop}}");
  Wait(1);
  area->Get<LiquidFiller>()->ResetParticles();
  Frame();
  EXPECT_THAT(area->ChildCount(), testing::AnyOf(2, 3));
  // The flow must settle at 40 drops. One left running from before the reset would add its own on
  // top.
  Wait(8);
  EXPECT_EQ(area->ChildCount(), 40);
}

TEST_F(LiquidTest, WaterAndLavaTurnToCinderEachInItsOwnWay) {
  // Circles of radius 0.5 set 0.9 apart overlap. Ghost, the only lava, touches Solid and Loose,
  // but Bystander is 1.8 away from it and touches only Solid. It must stay water, even though its
  // neighbour turns to cinder.
  Make(R"(
parts:
  drop: {Rigidbody2D: {gravityScale: 0}, CircleCollider2D: {radius: 0.5}, LiquidController: }
children:
  - use: drop
    each:
      - {name: Solid, layer: WaterEffectLayer}
      - {name: Ghost, layer: LavaEffectLayer, at: [0.9, 0], cinderState: StaticNotColliding}
      - {name: Loose, layer: WaterEffectLayer, at: [1.8, 0], cinderState: DynamicColliding}
      - {name: Bystander, layer: WaterEffectLayer, at: [-0.9, 0]})");
  Wait(0.2f);
  for (const char* name : {"Solid", "Ghost", "Loose"}) EXPECT_EQ(Find(name)->Layer(), CinderLayer) << name;
  EXPECT_EQ(Find("Bystander")->Layer(), WaterLayer);
  EXPECT_EQ(Get<Rigidbody2D>("Solid")->bodyType, BodyType::Static);
  EXPECT_EQ(Get<Rigidbody2D>("Loose")->bodyType, BodyType::Dynamic);
  EXPECT_TRUE(Get<Collider2D>("Solid"));
  EXPECT_FALSE(Get<Collider2D>("Ghost"));
}

TEST_F(LiquidTest, TheFirstPinHoldsItsRockUntilItIsOut) {
  MakeOnCanvas(R"(
name: Pin
at: [0, 394]
Drag:
FirstPinController: {rockObject: Rock}
children: [{name: Rock, Rigidbody2D: }])");
  Wait(0.5f);
  EXPECT_EQ(Find("Rock")->LocalPosition().y, 0);
  // One unit further is enough to let the rock go. The pin goes on to 400 by itself, and the rock
  // moves to the pin's parent, so its height is now measured there and below 350 means that it has
  // fallen.
  Find("Pin")->SetLocalPosition(Vec2(0, 395));
  Wait(0.5f);
  EXPECT_EQ(Find("Pin")->LocalPosition().y, 400);
  EXPECT_EQ(Find("Rock")->Parent(), Find("Pin")->Parent());
  EXPECT_LT(Find("Rock")->LocalPosition().y, 350);
}

constexpr char Sand[] = R"(
children:
  - name: Sand
    MeshRenderer: {mesh: {shape: Quad, size: 8, cells: [8, 8]}}
    DeformablePlane: {defaultThickness: 1, ringPrefab: {use: liquids/sand-ring}, waterPipe: Pipe, waterSphere: {name: Drop}}
  - {name: Pipe})";

TEST_F(LiquidTest, SandIsPressedOnceAndItsHollowsJoin) {
  Make(Sand);
  Frame();
  const Ref<DeformablePlane> sand = Get<DeformablePlane>("Sand");
  // Pressing the same spot again must change nothing: one vertex is raised to 1 and one ring is
  // made.
  sand->DeformPlane({0, 0, 0}, 0);
  sand->DeformPlane({0, 0, 0}, 0);
  Wait(0.1f);
  EXPECT_EQ(std::ranges::count(Get<MeshRenderer>("Sand")->mesh->vertices, 1.f, &Vec3::z), 1);
  ASSERT_EQ(sand->Owner().ChildCount(), 1);
  EXPECT_TRUE(Find("Block0"));

  sand->DeformPlane({1, 0, 0}, 0);
  Wait(0.1f);
  const Ref<Node> left = sand->Owner().Child(0), right = sand->Owner().Child(1);
  // The rings lie next to each other, so each loses the block that faces the other and keeps the
  // one on its far side. Block0 was still there while the first ring stood alone.
  EXPECT_TRUE(left->Find("Block6") && right->Find("Block0"));
  EXPECT_FALSE(left->Find("Block0") || right->Find("Block6"));
}

TEST_F(LiquidTest, DripsDoNotPileUpAtALowFrameRate) {
  fps = 10;
  Make(Sand);
  Wait(200);
  EXPECT_THAT(Find("Pipe")->ChildCount(), testing::AllOf(testing::Ge(40), testing::Le(55)));
}

}  // namespace
}  // namespace mindloft
