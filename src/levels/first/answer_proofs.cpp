// Levels in which the player gives an answer: a typed number, an answer button, a keypad code, a pair of
// people. Most of them want the proof found before the answer counts.

#include <sstream>

#include "engine/content/field_check.h"
#include "engine/content/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "mechanics/chance.h"
#include "mechanics/detectors/swipe_listener.h"
#include "mechanics/each_once.h"
#include "mechanics/kinds/clue_case_cell_manager.h"
#include "mechanics/kinds/input_kinds.h"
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

/// An answer counts once the hidden ring has been found; before that any answer fails and asks for it.
class Level318CellManager : public BaseCellManager {
  COMPONENT(Level318CellManager, BaseCellManager)
  FIELDS(ring, showProof)
  HANDLERS(Answer, RingClicked)

  /// Hidden until found.
  Ref<Node> ring;
  /// Its transitions ask for the proof.
  Ref<Node> showProof;
  bool foundClue = false;

  void RingClicked() {
    ring->SetActive(true);
    Animate(*this).Scale(ring, 0.5f, 0.7f).Then().Call([this] { foundClue = true; });
  }

  void Answer(bool correct) {
    if (!foundClue) {
      Failure();
      Play(showProof);
    } else if (correct) {
      NextStep();
    } else {
      Failure();
    }
  }
};
REGISTER(Level318CellManager)

/// A code of six presses on a keypad whose keys may carry numbers of more than one digit.
class Level322CellManager : public BaseCellManager {
  COMPONENT(Level322CellManager, BaseCellManager)
  FIELDS(resetTransitions, finalAnswer, passwordImages, passwordTexts)
  HANDLERS(SetPassword, SetResetIndex, Reset)

  static constexpr int CodeLength = 6;

  std::vector<Ref<TransitionSet>> resetTransitions;
  /// The keys of the code, as a row of single digits ("314159"), or, where a key has more digits, with
  /// spaces between the keys ("3 12 7").
  std::string finalAnswer;
  /// One placeholder and one label for each place of the code.
  std::vector<Ref<Image>> passwordImages;
  std::vector<Ref<Label>> passwordTexts;
  /// What was pressed, key by key.
  std::vector<std::string> tempPassword;
  int passwordCounter = 0, resetIndex = 0;

  std::vector<std::string> Code() const {
    std::vector<std::string> keys;
    if (finalAnswer.find(' ') == std::string::npos) {
      for (const char digit : finalAnswer) keys.emplace_back(1, digit);
    } else {
      std::istringstream words(finalAnswer);
      for (std::string key; words >> key;) keys.push_back(key);
    }
    return keys;
  }

  void CheckFields(const FieldCheck& check) const override {
    check.Require(Code().size() == CodeLength, "finalAnswer", "needs six keys");
    for (const auto& [size, field] :
         {std::pair{passwordImages.size(), "passwordImages"}, {passwordTexts.size(), "passwordTexts"}})
      check.Require(size == CodeLength, field, "needs one for each place of the code");
  }

  void SetPassword(int number) {
    if (passwordCounter >= CodeLength) return;
    passwordImages.at(passwordCounter)->SetEnabled(false);
    passwordTexts.at(passwordCounter)->SetEnabled(true);
    passwordTexts[passwordCounter]->SetText(std::to_string(number));
    tempPassword.push_back(std::to_string(number));
    if (++passwordCounter < CodeLength) return;
    if (tempPassword == Code()) return NextStep();
    Failure();
    After(0.5f, [this] { ResetPassword(); });
  }

  void SetResetIndex(int index) { resetIndex = index; }

  void Reset() {
    if (resetIndex >= 0 && resetIndex < std::ssize(resetTransitions)) Play(resetTransitions[resetIndex]);
    ResetPassword();
  }

  void ResetPassword() {
    tempPassword.clear();
    passwordCounter = 0;
    for (const Ref<Image>& image : passwordImages) image->SetEnabled(true);
    for (const Ref<Label>& text : passwordTexts) text->SetEnabled(false);
  }
};
REGISTER(Level322CellManager)

/// Both the father and the son have to be picked before the choice is confirmed.
class Level323CellManager : public BaseCellManager {
  COMPONENT(Level323CellManager, BaseCellManager)
  FIELDS(finalTransition, finalTransitionWaitTime, enableFatherSelector)
  HANDLERS(SelectSon, SelectFather, CheckWin)

  Ref<Node> finalTransition, enableFatherSelector;
  /// Seconds from the pay-off to the success.
  float finalTransitionWaitTime = 1;
  bool fatherSelected = false, sonSelected = false, isFinished = false;

  void SelectSon() { Select(sonSelected, fatherSelected); }
  void SelectFather() { Select(fatherSelected, sonSelected); }

  /// The selector plays once, when the second of the two is picked.
  void Select(bool& picked, bool other) {
    if (std::exchange(picked, true) || !other) return;
    Play(enableFatherSelector);
  }

  void CheckWin() {
    if (fatherSelected && sonSelected) StartFinal();
  }

  void NextStep() override {
    if (CountStep(*this)) StartFinal();
  }

  void StartFinal() {
    if (std::exchange(isFinished, true)) return;
    Play(finalTransition);
    SucceedAfter(*this, finalTransitionWaitTime);
  }
};
REGISTER(Level323CellManager)

/// Hundreds of toothpicks to count, scattered from the shared generator; a swipe uncovers the answer.
class Level339CellManager : public NumberInputCellManager {
  COMPONENT(Level339CellManager, NumberInputCellManager)
  FIELDS(toothpickGo, hidden, revealed, transparent)
  HANDLERS(OnSwipe)

  static constexpr int Clones = 247;

  /// The model that is cloned; it stays where it is.
  Ref<Node> toothpickGo;
  Ref<Image> hidden, revealed;
  Color transparent{1, 1, 1, 0};
  bool swiped = false;
  PatientSwipes patience;

  void OnStart() override {
    Super::OnStart();
    patience.Begin();
    Run(C_Scatter());
  }

  Routine C_Scatter() {
    co_await EndOfFrame();
    for (int i = 0; i < Clones; ++i) {
      const Ref<Node> clone = Clone(*toothpickGo, toothpickGo->Parent());
      const float r1 = Chance(), r2 = Chance(), r3 = Chance();
      const float x = 350 * r1;
      const float y = x > 200 ? 200 * r2 + 200 : 2 * 200 * r2;
      clone->SetLocalPosition(toothpickGo->LocalPosition() + Vec3(x, y, 0));
      clone->SetAngle(20 * r3 - 10);
    }
  }

  void OnSwipe() {
    if (std::exchange(swiped, true)) return;
    Animate(*this).Colorize(hidden, transparent, 1).Colorize(revealed, Color{1, 1, 1, 1}, 1);
  }
};
REGISTER(Level339CellManager)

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
