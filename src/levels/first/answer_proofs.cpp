// Levels in which the player gives an answer: a typed number, an answer button, a keypad code, a pair of
// people. Most of them want the proof found before the answer counts.

#include "mechanics/each_once.h"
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

}  // namespace mindloft
