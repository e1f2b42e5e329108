// Quiz and detective scenes whose options count only once the proof hidden in the scene has been uncovered.

#include "mechanics/drops.h"
#include "mechanics/proof_gate.h"

namespace mindloft {

/// One tap uncovers the proof, and plays the first entry of the level's own transitions.
class Level425CellManager : public BaseCellManager {
  COMPONENT(Level425CellManager, BaseCellManager)
  FIELDS(ShowYourProofText)
  HANDLERS(OnOptionButtonClick, OnTargetClicked)

  Ref<Node> ShowYourProofText;
  bool IsProofFound = false, IsFinalized = false;

  void OnTargetClicked() {
    IsProofFound = true;
    PlayEntry(TransitionsOf(Owner()), 0);
  }

  void OnOptionButtonClick(int index) {
    if (IsFinalized) return;
    IsFinalized = AnswerWithProof(*this, IsProofFound, ShowYourProofText, index, {.right = 2, .count = 3});
  }
};
REGISTER(Level425CellManager)

}  // namespace mindloft
