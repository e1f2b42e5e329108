/*
 * Judges an answer by the clues alone, starting the matching transitions before it reports, and
 * leaves the request for missing clues to the proof gate.
 */
#include "mechanics/kinds/clue_case_cell_manager.h"

#include "mechanics/proof_gate.h"

namespace mindloft {

void ClueCaseCellManager::CheckAnswer() {
  if (AllCluesFound()) {
    Play(CorrectTransition);
    ReportSuccess();
  } else {
    Play(WrongTransition);
    ReportFailure();
  }
}

void ClueCaseCellManager::ShowClueText() { PassProofGate(AllCluesFound(), TransitionsOf(ShowYourClueText)); }

REGISTER(ClueCaseCellManager)
REGISTER(FourClueCaseCellManager)

}  // namespace mindloft
