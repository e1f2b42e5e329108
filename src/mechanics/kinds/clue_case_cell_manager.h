#pragma once

// A case that is closed only once every clue has been found: an answer before that fails, whatever it is.

#include "mechanics/moves.h"

namespace mindloft {

/// The base of a case with clues to find. A level keeps its own clue flags and says when they are all found;
/// this judges the answer and asks for what is missing.
class ClueCaseCellManager : public BaseCellManager {
  COMPONENT(ClueCaseCellManager, BaseCellManager)
  FIELDS(CorrectTransition, WrongTransition, ShowYourClueText)
  HANDLERS(CheckAnswer, ShowClueText)

 public:
  /// Their transitions play with the verdict, and with the request for the missing clues.
  Ref<Node> CorrectTransition, WrongTransition, ShowYourClueText;

  /// Succeeds at once when every clue is found, and otherwise fails.
  void CheckAnswer();
  /// Asks for the clues while some are missing; otherwise does nothing.
  void ShowClueText();

 protected:
  virtual bool AllCluesFound() const = 0;
};

/// A case of four clues, each found through its own handler.
class FourClueCaseCellManager : public ClueCaseCellManager {
  COMPONENT(FourClueCaseCellManager, ClueCaseCellManager)
  HANDLERS(Clue1Found, Clue2Found, Clue3Found, Clue4Found)

 public:
  void Clue1Found() { clue1Found = true; }
  void Clue2Found() { clue2Found = true; }
  void Clue3Found() { clue3Found = true; }
  void Clue4Found() { clue4Found = true; }

 protected:
  bool AllCluesFound() const override { return clue1Found && clue2Found && clue3Found && clue4Found; }

 private:
  bool clue1Found = false, clue2Found = false, clue3Found = false, clue4Found = false;
};

}  // namespace mindloft
