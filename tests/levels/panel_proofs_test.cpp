// Cases whose proofs open in panels, one after another.

#include "support/engine_test.h"

namespace mindloft {
namespace {

using PanelProofsTest = EngineTest;

TEST_F(PanelProofsTest, AButtonThatNamesNoPanelOrSpotIsIgnored) {
  // Each level with two panels, or a panel with spots, a button that names neither, and one that opens the first.
  const char* levels[] = {
      "Level418CellManager: {ShowYourProofText: Note, Panels: [First, Second]}\n"
      "children:\n"
      "  - {name: Stray, box: white, at: [-300, 0], size: 150, onTap: [{call: OnTargetClicked(2)}, {call: OnOutsidePanelClicked(-1)}]}\n"
      "  - {name: Open, box: white, at: [300, 0], size: 150, onTap: OnTargetClicked(0)}\n",
      "Level419CellManager: {ShowYourProofText: Note, SecondPanel: First, Background: Second, CircleFadeInTransitions: Second}\n"
      "children:\n"
      "  - {name: Stray, box: white, at: [-300, 0], size: 150, onTap: [{call: OnTargetClicked(3)}, {call: OnTargetClicked(-1)}]}\n"
      "  - {name: Open, box: white, at: [300, 0], size: 150, onTap: OnTargetClicked(0)}\n",
  };
  for (const char* level : levels) {
    const Ref<Node> root = MakeOnCanvas(std::string("size: [1000, 1000]\n") + level + R"(
  - {name: Note, transitions: [{wait: 0.1}]}
  - {name: First, active: false, transitions: [[{show: .}], [{hide: .}]]}
  - {name: Second, active: false, transitions: [[{show: .}], [{hide: .}]]}
)");
    Play("tap Stray \n wait 0.2");
    EXPECT_FALSE(Find("First")) << level;
    EXPECT_FALSE(Find("Second")) << level;
    Play("tap Open \n wait 0.2");
    EXPECT_TRUE(Find("First")) << level;
    root->Destroy();
    Wait(0.1f);
  }
}

}  // namespace
}  // namespace mindloft
