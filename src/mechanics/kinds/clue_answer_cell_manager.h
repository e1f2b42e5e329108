#pragma once

// The common detective case: the clues are found first, then a suspect is named.

#include <array>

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

/// A case whose scene reports each of its clues with `Clue1Found`, `Clue2Found` and so on, as many as it has.
/// A clue stays found for the rest of the level.
class FoundCluesCellManager : public ClueAnswerCellManager {
  COMPONENT(FoundCluesCellManager, ClueAnswerCellManager)
  HANDLERS(Clue1Found, Clue2Found, Clue3Found, Clue4Found)

 public:
  static constexpr int MostClues = 4;

  void Clue1Found() { Find(0); }
  void Clue2Found() { Find(1); }
  void Clue3Found() { Find(2); }
  void Clue4Found() { Find(3); }

 protected:
  explicit FoundCluesCellManager(int clues) : m_clues(clues) {}

  bool IsProven() const override;

 private:
  void Find(int clue) { m_found.at(clue) = true; }

  int m_clues;
  std::array<bool, MostClues> m_found{};
};

}  // namespace mindloft
