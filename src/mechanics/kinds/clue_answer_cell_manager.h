#pragma once

// The common case of the second series: the clues are found first, then a suspect is named.

#include "mechanics/proof_gate.h"

namespace mindloft {

/// An answer before the level is proven only starts the first set under `showYourClue`; after it, the right
/// option succeeds and any other fails, and the count of steps stays as it is.
class ClueAnswerCellManager : public BaseCellManager {
  COMPONENT(ClueAnswerCellManager, BaseCellManager)
  FIELDS(showYourClue)
  HANDLERS(CheckAnswer)

 public:
  Ref<Node> showYourClue;

  void CheckAnswer(int index) {
    AnswerWithProof(*this, IsProven(), showYourClue, index, {.right = RightOption(), .hint = HintAt::Under});
  }

 protected:
  virtual bool IsProven() const = 0;
  virtual int RightOption() const { return 1; }
};

}  // namespace mindloft
