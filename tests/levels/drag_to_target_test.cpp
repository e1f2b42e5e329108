/*
 * Builds small levels from YAML and checks that a drop takes effect only between the right
 * partners. Each test drags a piece onto a target and reads the result from positions, layers and
 * components, with a counterexample beside it: a target without a kind, or dust in place of water.
 */
#include "engine/physics/physics_2d.h"
#include "play/base_cell_manager.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using DragToTargetTest = EngineTest;

TEST_F(DragToTargetTest, ACharacterOnlyMeetsWhatHasAKind) {
  for (const bool kind : {true, false}) {
    SCOPED_TRACE(kind ? "with a kind" : "without one");
    // The optional last line is indented to belong to Stone, the last entry in the list, so it has
    // to stay at the very end of the text.
    const Ref<Node> root = MakeOnCanvas(std::string(R"(
size: [1000, 1000]
Level36CellManager: {effectedObjects: Pip, effectedObjects2: Stone}
children:
  - {name: Pip, use: [kit/draggable, kit/player], size: 100, at: [-300, 0], Level36PlayerScript: {playerId: 0}}
  - name: Stone
    use: kit/target
    size: 100
    children: [{name: Flinch, size: 10, transitions: [{move: Flinch, by: [10, 0], in: 0}]}]
)") + (kind ? "    Level36PlayerScript: {playerId: 1}\n" : ""));
    Wait(0.5f);
    Play("drag Pip Stone\nwait 0.3");
    EXPECT_EQ(Find("Flinch")->LocalPosition().x, kind ? 10 : 0);
    // The level is removed and given time to go, so that Find in the second pass meets only the
    // new Flinch and not the one already moved to 10.
    root->Destroy();
    Wait(0.1f);
  }
}

TEST_F(DragToTargetTest, LavaHardensOnceWhereWaterMeetsIt) {
  // With gravity off, the pieces move only when dragged. The trigger sits on Core, a child with
  // its own collider, while the layer and the body that change belong to Lava.
  MakeOnCanvas(R"(
size: [1000, 1000]
PhysicsWorld: {gravity: [0, 0, 0]}
parts:
  splash: {use: kit/draggable, size: 80, BoxCollider2D: {isTrigger: true}}
children:
  - name: Lava
    layer: LavaEffectLayer
    size: 100
    Rigidbody2D: {gravityScale: 0}
    CircleCollider2D: {radius: 40}
    children: [{name: Core, CircleCollider2D: {radius: 40}, Level9LavaCollisionTrigger: {}}]
  - {name: Dust, use: splash, at: [0, 300]}
  - {name: Water, use: splash, layer: WaterEffectLayer, at: [300, 0]}
  - {name: More, use: splash, layer: WaterEffectLayer, at: [-300, 0]}
)");
  Wait(0.2f);
  Play("drag Dust Lava\nwait 0.2");
  EXPECT_EQ(Find("Lava")->Layer(), 12) << "only water hardens it";
  Play("drag Water Lava\nwait 0.2");
  const Ref<Node> lava = Find("Lava");
  EXPECT_FALSE(Find("Water"));
  // The layer goes from 12 to 13 as the body turns static and the lava's own collider goes. Core
  // is still there to be dragged onto, which the last drag uses.
  EXPECT_EQ(lava->Layer(), 13);
  EXPECT_EQ(lava->Get<Rigidbody2D>()->bodyType, BodyType::Static);
  EXPECT_FALSE(lava->Get<CircleCollider2D>());
  Play("drag More Lava/Core\nwait 0.2");
  EXPECT_TRUE(Find("More")) << "the cinder uses up no more water";
}

}  // namespace
}  // namespace mindloft
