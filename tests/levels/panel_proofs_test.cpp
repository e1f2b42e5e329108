// Cases whose proofs open in panels, one after another.

#include "support/engine_test.h"

namespace mindloft {
namespace {

using PanelProofsTest = EngineTest;

// With two panels the valid numbers are 0 and 1. The stray button sends 2, one past the end, and
// -1, just below the start.
TEST_F(PanelProofsTest, AButtonThatNamesNoPanelIsIgnored) {
  MakeOnCanvas(R"(
size: [1000, 1000]
Level418CellManager: {ShowYourProofText: Note, Panels: [First, Second]}
children:
  - {name: Note, transitions: [{wait: 0.1}]}
  - {name: First, active: false, transitions: [[{show: .}], [{hide: .}]]}
  - {name: Second, active: false, transitions: [[{show: .}], [{hide: .}]]}
  - {name: Stray, box: white, at: [-300, 0], size: 150, onTap: [{call: OnTargetClicked(2)}, {call: OnOutsidePanelClicked(-1)}]}
  - {name: Open, box: white, at: [300, 0], size: 150, onTap: OnTargetClicked(0)}
)");
  Play("tap Stray \n wait 0.2");
  EXPECT_FALSE(Find("First"));
  EXPECT_FALSE(Find("Second"));
  // The level must still answer a proper number after the stray calls, so panel 0 opens.
  Play("tap Open \n wait 0.2");
  EXPECT_TRUE(Find("First"));
}

}  // namespace
}  // namespace mindloft
