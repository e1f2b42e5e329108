#include "play/base_cell_manager.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using DragToTargetTest = EngineTest;

TEST_F(DragToTargetTest, ACharacterOnlyMeetsWhatHasAKind) {
  for (const bool kind : {true, false}) {
    SCOPED_TRACE(kind ? "with a kind" : "without one");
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
    root->Destroy();
    Wait(0.1f);
  }
}

}  // namespace
}  // namespace mindloft
