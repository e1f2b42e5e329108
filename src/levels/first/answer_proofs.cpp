// Levels in which the player gives an answer: a typed number, an answer button, a keypad code, a pair of
// people. Most of them want the proof found before the answer counts.

#include "mechanics/each_once.h"
#include "mechanics/kinds/clue_case_cell_manager.h"
#include "mechanics/proven_number.h"

namespace mindloft {

/// The count is right only once every counted thing has been tapped, each once.
class Level31CellManager : public BaseCellManager {
  COMPONENT(Level31CellManager, BaseCellManager)
  FIELDS(answer, player, playerButton, showYourProofTransitions)
  HANDLERS(CheckEmoji)

  int answer = 0;
  /// The button goes onto the player when the level starts: it can stand above what covers the player.
  Ref<Node> player, playerButton;
  /// The reply to the right number before everything is tapped.
  Ref<TransitionSet> showYourProofTransitions;
  EachOnce tapped;
  int emojiCounter = 0;
  bool isClickedAll = false;

  void OnStart() override {
    Super::OnStart();
    playerButton->SetPosition(player->Position());
  }

  /// Bound to each counted thing, with a number of its own.
  void CheckEmoji(int emoji) {
    tapped.Count(emoji);
    emojiCounter = tapped.Size();
    isClickedAll = emojiCounter == answer;
  }

  void NextStepWithValues(const std::vector<std::string>& values) override {
    JudgeProvenNumber(*this, values, answer, isClickedAll, showYourProofTransitions);
  }
};
REGISTER(Level31CellManager)

/// A case of two clues.
class Level324CellManager : public ClueCaseCellManager {
  COMPONENT(Level324CellManager, ClueCaseCellManager)
  HANDLERS(Clue1Found, Clue2Found)

  bool clue1Found = false, clue2Found = false;

  void Clue1Found() { clue1Found = true; }
  void Clue2Found() { clue2Found = true; }
  bool AllCluesFound() const override { return clue1Found && clue2Found; }
};
REGISTER(Level324CellManager)

/// A case of four clues.
class Level325CellManager : public FourClueCaseCellManager {
  COMPONENT(Level325CellManager, FourClueCaseCellManager)
};
REGISTER(Level325CellManager)

}  // namespace mindloft
