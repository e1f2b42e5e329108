// Cases that are closed only with their proof in hand, and locks that open only to their code.

#include <set>

#include "app/app_constants.h"
#include "engine/content/field_check.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "mechanics/drops.h"
#include "mechanics/field_rules.h"
#include "mechanics/kinds/clue_answer_cell_manager.h"

namespace mindloft {

/// Two clues, each shown by its index, before one of three options is judged; any other index is nobody.
class Level603CellManager : public BaseCellManager {
  COMPONENT(Level603CellManager, BaseCellManager)
  FIELDS(ShowYourProofText)
  HANDLERS(ShowClue, OnOptionButtonClick)

  Ref<Node> ShowYourProofText;
  bool clue1Bool = false, clue2Bool = false;

  void ShowClue(int index) {
    if (index == 0) clue1Bool = true;
    if (index == 1) clue2Bool = true;
  }
  void OnOptionButtonClick(int index) {
    AnswerWithProof(*this, clue1Bool && clue2Bool, ShowYourProofText, index, {.right = 2, .count = 3});
  }
};
REGISTER(Level603CellManager)

/// Two pinch shields, each of which shows its clue once it is spread past a fifth more than its size. A reset
/// brings both shields back and lets its own be spread again; a clue once found stays found.
class Level639CellManager : public BaseCellManager {
  COMPONENT(Level639CellManager, BaseCellManager)
  FIELDS(shield1, shield2, mask1, mask2, shield1Transition, shield2Transition, showYourClue)
  HANDLERS(Reset1, Reset2, CheckWin)

  static constexpr float OpenBeyond = 1.2f;

  Ref<Node> shield1, shield2, mask1, mask2, shield1Transition, shield2Transition, showYourClue;
  bool solvedBool1 = false, solvedBool2 = false, clue1 = false, clue2 = false;

  void CheckFields(const FieldCheck& check) const override {
    for (const auto& [shield, field] : {std::pair{shield1, "shield1"}, {shield2, "shield2"}}) {
      check.Require(shield && FieldRules::PinchCanReach(*shield, OpenBeyond, true), field,
                    "cannot be pinched open far enough to show its clue");
    }
    check.Require(mask1 && mask2, "mask1", "needs a mask for each shield");
  }

  void OnUpdate() override {
    Watch(*shield1, solvedBool1, clue1, mask1, shield1Transition);
    Watch(*shield2, solvedBool2, clue2, mask2, shield2Transition);
  }

  static void Watch(const Node& shield, bool& solved, bool& clue, Ref<Node> mask, Ref<Node> transition) {
    if (!FirstTime(solved, shield.LocalScale().x > OpenBeyond)) return;
    clue = true;
    mask->SetActive(true);
    Play(transition);
  }

  void Reset1() { Reset(*shield1, solvedBool1); }
  void Reset2() { Reset(*shield2, solvedBool2); }
  void Reset(Node& shield, bool& solved) {
    shield1->SetActive(true);
    shield2->SetActive(true);
    shield.SetLocalScale(1);
    solved = false;
  }

  void CheckWin(int index) { AnswerWithProof(*this, clue1 && clue2, showYourClue, index, {.right = 0}); }
};
REGISTER(Level639CellManager)

/// The piece is carried over things and never kept: whatever it touches plays its first child, if it has one,
/// and the scene reports the robot once it is found.
class Level641CellManager : public ClueAnswerCellManager {
  COMPONENT(Level641CellManager, ClueAnswerCellManager)
  HANDLERS(RobotFound)

  bool robotFound = false;

  void NextStepWithInteraction(const Contact& objects) override {
    if (IsDrop(*this, objects)) PlayChild(objects[1]);
  }
  void RobotFound() { robotFound = true; }
  bool IsProven() const override { return robotFound; }
};
REGISTER(Level641CellManager)

/// The clue is a drop on the one thing that reacts: the piece stays there and the head's transitions play.
class Level689CellManager : public ClueAnswerCellManager {
  COMPONENT(Level689CellManager, ClueAnswerCellManager)
  FIELDS(headTransition)

  Ref<Node> headTransition;
  bool clueFound = false;

  void NextStepWithInteraction(const Contact& objects) override {
    if (!IsDrop(*this, objects)) return;
    LockPiece(*objects[0]);
    Play(headTransition);
    clueFound = true;
  }
  bool IsProven() const override { return clueFound; }
  int RightOption() const override { return 0; }
};
REGISTER(Level689CellManager)

/// Any contact at all, with no guard, is the first clue and circles it; the scene reports the second. A wrong
/// answer fails through the level's own failure, and `GameWin` ends the level without counting steps, so that
/// nothing a failure clears is needed to win.
class Level688CellManager : public BaseCellManager {
  COMPONENT(Level688CellManager, BaseCellManager)
  FIELDS(ShowYourProofText, circleLeftTransition)
  HANDLERS(Clue2Found, ChechWin, GameWin)

  Ref<Node> ShowYourProofText, circleLeftTransition;
  bool clue1Found = false, clue2Found = false;

  void NextStepWithInteraction(const Contact& /*objects*/) override {
    clue1Found = true;
    Play(circleLeftTransition);
  }
  void Clue2Found() { clue2Found = true; }

  void ChechWin(int index) {
    AnswerWithProof(*this, clue1Found && clue2Found, ShowYourProofText, index,
                    {.right = 0, .count = 2, .wrong = WrongAnswer::ClearsCount});
  }
  void GameWin() { ReportSuccess(); }
};
REGISTER(Level688CellManager)

/// Two clues, each found where the scene hides it.
class Level640CellManager : public FoundCluesCellManager {
  COMPONENT(Level640CellManager, FoundCluesCellManager)

 public:
  Level640CellManager() : FoundCluesCellManager(2) {}
};
REGISTER(Level640CellManager)

/// Two clues, and the first option names the culprit.
class Level692CellManager : public FoundCluesCellManager {
  COMPONENT(Level692CellManager, FoundCluesCellManager)

 public:
  Level692CellManager() : FoundCluesCellManager(2) {}

 private:
  int RightOption() const override { return 0; }
};
REGISTER(Level692CellManager)

/// Two clues, each reported by the scene where it was found.
class Level694CellManager : public FoundCluesCellManager {
  COMPONENT(Level694CellManager, FoundCluesCellManager)

 public:
  Level694CellManager() : FoundCluesCellManager(2) {}
};
REGISTER(Level694CellManager)

/// Two clues, each reported by the scene where it was found; the second option is the culprit.
class Level706CellManager : public FoundCluesCellManager {
  COMPONENT(Level706CellManager, FoundCluesCellManager)

 public:
  Level706CellManager() : FoundCluesCellManager(2) {}
};
REGISTER(Level706CellManager)

/// Three clues, each reported by the scene where it was found.
class Level695CellManager : public FoundCluesCellManager {
  COMPONENT(Level695CellManager, FoundCluesCellManager)

 public:
  Level695CellManager() : FoundCluesCellManager(3) {}
};
REGISTER(Level695CellManager)

/// Three clues, one of them a witness's word, each reported by the scene.
class Level704CellManager : public FoundCluesCellManager {
  COMPONENT(Level704CellManager, FoundCluesCellManager)

 public:
  Level704CellManager() : FoundCluesCellManager(3) {}
};
REGISTER(Level704CellManager)

/// Three clues, each reported by the scene; the second option is the culprit.
class Level707CellManager : public FoundCluesCellManager {
  COMPONENT(Level707CellManager, FoundCluesCellManager)

 public:
  Level707CellManager() : FoundCluesCellManager(3) {}
};
REGISTER(Level707CellManager)

/// The proof shows once the shield has been pinched open past a fifth more than its size.
class Level693CellManager : public ClueAnswerCellManager {
  COMPONENT(Level693CellManager, ClueAnswerCellManager)
  FIELDS(shield, moonTransition)

  static constexpr float OpenBeyond = 1.2f;

  Ref<Node> shield, moonTransition;
  bool solvedBool = false;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(shield && FieldRules::PinchCanReach(*shield, OpenBeyond, true), "shield",
                  "cannot be pinched open far enough to show the proof");
  }

  void OnUpdate() override {
    if (FirstTime(solvedBool, shield->LocalScale().x > OpenBeyond)) Play(moonTransition);
  }
  bool IsProven() const override { return solvedBool; }
};
REGISTER(Level693CellManager)

/// A piece dropped where it belongs stays there and plays the onion's transitions; the scene reports the clue.
class Level705CellManager : public FoundCluesCellManager {
  COMPONENT(Level705CellManager, FoundCluesCellManager)
  FIELDS(onionTransition)

 public:
  Level705CellManager() : FoundCluesCellManager(1) {}

 private:
  Ref<Node> onionTransition;

  void NextStepWithInteraction(const Contact& objects) override {
    if (!IsDrop(*this, objects)) return;
    LockPiece(*objects[0]);
    Play(onionTransition);
  }
};
REGISTER(Level705CellManager)

/// Three clues, each shown by a piece that is dropped where it is looked into: the piece stays and plays its
/// first child.
class Level720CellManager : public FoundCluesCellManager {
  COMPONENT(Level720CellManager, FoundCluesCellManager)

 public:
  Level720CellManager() : FoundCluesCellManager(3) {}

 private:
  void NextStepWithInteraction(const Contact& objects) override {
    if (IsDrop(*this, objects)) LockOnFirstChild(*objects[0]);
  }
};
REGISTER(Level720CellManager)

/// One clue, which the scene reports once a piece has been dropped on what it measures: the piece stays, and
/// the touched object's first child plays.
class Level722CellManager : public FoundCluesCellManager {
  COMPONENT(Level722CellManager, FoundCluesCellManager)

 public:
  Level722CellManager() : FoundCluesCellManager(1) {}

 private:
  void NextStepWithInteraction(const Contact& objects) override {
    if (!IsDrop(*this, objects)) return;
    LockPiece(*objects[0]);
    PlayChild(objects[1]);
  }
};
REGISTER(Level722CellManager)

/// A case whose pieces are dropped on what they uncover: each stays where it landed, and plays the touched
/// object's first child, then its own.
class DroppedCluesCellManager : public FoundCluesCellManager {
  COMPONENT(DroppedCluesCellManager, FoundCluesCellManager)

 protected:
  using FoundCluesCellManager::FoundCluesCellManager;

  void NextStepWithInteraction(const Contact& objects) override {
    if (!IsDrop(*this, objects)) return;
    LockPiece(*objects[0]);
    PlayChild(objects[1]);
    PlayChild(objects[0]);
  }
};
REGISTER(DroppedCluesCellManager)

/// Two clues, each uncovered by a piece that is dropped on it.
class Level728CellManager : public DroppedCluesCellManager {
  COMPONENT(Level728CellManager, DroppedCluesCellManager)

 public:
  Level728CellManager() : DroppedCluesCellManager(2) {}
};
REGISTER(Level728CellManager)

/// Two clues; its `Success` only plays the pay-off under `finalTransition`, since the answer ends the level.
class Level777CellManager : public FoundCluesCellManager {
  COMPONENT(Level777CellManager, FoundCluesCellManager)
  FIELDS(finalTransition)
  HANDLERS(Success)

 public:
  Level777CellManager() : FoundCluesCellManager(2) {}

 private:
  Ref<Node> finalTransition;

  void Success() { PlayFirstInChildren(finalTransition); }
};
REGISTER(Level777CellManager)

/// Two clues, each tasted or tested by a piece dropped on it.
class Level775CellManager : public DroppedCluesCellManager {
  COMPONENT(Level775CellManager, DroppedCluesCellManager)

 public:
  Level775CellManager() : DroppedCluesCellManager(2) {}
};
REGISTER(Level775CellManager)

/// Four clues, each compared by a piece dropped where it is tested.
class Level778CellManager : public DroppedCluesCellManager {
  COMPONENT(Level778CellManager, DroppedCluesCellManager)

 public:
  Level778CellManager() : DroppedCluesCellManager(4) {}
};
REGISTER(Level778CellManager)

/// Two clues, uncovered by dropped pieces; the fish to choose from swim in once both are found.
class Level774CellManager : public DroppedCluesCellManager {
  COMPONENT(Level774CellManager, DroppedCluesCellManager)
  FIELDS(fish1Button, fish2Button, fish3Button)

 public:
  Level774CellManager() : DroppedCluesCellManager(2) {}

 private:
  Ref<Node> fish1Button, fish2Button, fish3Button;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(fish1Button && fish2Button && fish3Button, "fish1Button", "needs all three fish to choose from");
  }

  void OnUpdate() override {
    if (!IsProven()) return;
    for (const Ref<Node>& fish : {fish1Button, fish2Button, fish3Button}) fish->SetActive(true);
  }
};
REGISTER(Level774CellManager)

/// Three clues that show only while a piece is over them: each drop plays what the touched object's first
/// child holds, and the piece's companion puts every clue image out again as soon as it leaves.
class Level776CellManager : public FoundCluesCellManager {
  COMPONENT(Level776CellManager, FoundCluesCellManager)
  FIELDS(clueImages)

 public:
  Level776CellManager() : FoundCluesCellManager(3) {}

  /// Hides each clue image and makes it clear, keeping its colour.
  void DisableClueImages() {
    for (const Ref<Node>& clue : clueImages) {
      clue->SetActive(false);
      if (const Ref<Graphic> image = clue->Get<Graphic>()) image->color.a = 0;
    }
  }

 private:
  std::vector<Ref<Node>> clueImages;

  void NextStepWithInteraction(const Contact& objects) override {
    if (IsDrop(*this, objects)) PlayChild(objects[1]);
  }
};
REGISTER(Level776CellManager)

/// On the piece: when it leaves a target, the clues it lit go out.
class Level776CollisionExit : public Component {
  COMPONENT(Level776CollisionExit, Component)
  FIELDS(cellManager)

  Ref<Level776CellManager> cellManager;

  void OnTriggerExit2D(Collider2D& other) override {
    if (!IsEnabled() || !Owner().HasTag(AppConstants::TagPlayer) || !other.Owner().HasTag(AppConstants::TagTarget))
      return;
    Log::Info("Clue left: " + other.Owner().Name());
    cellManager->DisableClueImages();
  }
};
REGISTER(Level776CollisionExit)

/// Two clues, looked at with a piece that is never kept. A wrong answer fails through the level's own failure,
/// which clears the count; nothing here needs the count to win, and the drops can be made again.
class Level683CellManager : public FoundCluesCellManager {
  COMPONENT(Level683CellManager, FoundCluesCellManager)
  FIELDS(finalTransition)
  HANDLERS(GameWin)

 public:
  Level683CellManager() : FoundCluesCellManager(2) {}

 private:
  Ref<Node> finalTransition;

  void NextStepWithInteraction(const Contact& objects) override {
    if (IsDrop(*this, objects)) PlayChild(objects[1]);
    if (stepSize == questionStepSize) Play(finalTransition);
  }

  void GameWin(int index) {
    AnswerWithProof(*this, IsProven(), showYourClue, index, {.right = 1, .count = 2, .wrong = WrongAnswer::ClearsCount});
  }
};
REGISTER(Level683CellManager)

/// The scene's step counts only with two proofs found. Each proof is counted once, so that finding one again
/// can neither open the gate early nor close it.
class Level729CellManager : public BaseCellManager {
  COMPONENT(Level729CellManager, BaseCellManager)
  FIELDS(showYourProof)
  HANDLERS(IncreaseProofCount)

  static constexpr int ProofsNeeded = 2;

  Ref<TransitionSet> showYourProof;
  std::set<int> foundProofs;
  int proofCount = 0;
  bool isFinished = false;

  void IncreaseProofCount(int proof) {
    foundProofs.insert(proof);
    proofCount = int(foundProofs.size());
  }
  bool IsProven() const { return proofCount >= ProofsNeeded; }

  void NextStep() override {
    if (!PassProofGate(IsProven(), showYourProof)) return;
    BaseCellManager::NextStep();
    if (stepSize == questionStepSize) isFinished = true;
  }

  void Failure() override {
    if (!isFinished && IsProven()) BaseCellManager::Failure();
  }
};
REGISTER(Level729CellManager)

/// A lock of four digits, one in each box, that opens to 0900 once its window is closed.
class Level555CellManager : public BaseCellManager {
  COMPONENT(Level555CellManager, BaseCellManager)
  FIELDS(input1, input2, input3, input4, finalTransition)
  HANDLERS(CheckAllInputs, CloseWindow)

  static constexpr const char* Code[] = {"0", "9", "0", "0"};

  Ref<Label> input1, input2, input3, input4;
  Ref<Node> finalTransition;
  bool solved = false;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(input1 && input2 && input3 && input4, "input1", "needs a label for each of the four digits");
  }

  void CheckAllInputs() {
    const Ref<Label> inputs[] = {input1, input2, input3, input4};
    solved = true;
    for (int i = 0; i < std::ssize(inputs); ++i) solved = solved && inputs[i]->Text() == Code[i];
  }

  void CloseWindow() {
    if (solved) Play(finalTransition);
  }
};
REGISTER(Level555CellManager)

/// A keypad that writes one digit into each label, and is heard only once the proof is in.
class Level800CellManager : public BaseCellManager {
  COMPONENT(Level800CellManager, BaseCellManager)
  FIELDS(numberTexts, finalAnswer, showYourProof)
  HANDLERS(Write, Delete, AcceptFinalInputs, Enter, Reset)

  std::vector<Ref<Label>> numberTexts;
  std::string finalAnswer;
  Ref<TransitionSet> showYourProof;
  int counter = 0;
  bool acceptInput = false;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(finalAnswer.size() <= numberTexts.size(), "finalAnswer", "is longer than the labels can hold");
  }

  void Write(std::string number) {
    if (counter < std::ssize(numberTexts)) numberTexts[counter++]->SetText(std::move(number));
  }
  void Delete() {
    if (counter > 0) numberTexts[--counter]->SetText({});
  }
  void AcceptFinalInputs() { acceptInput = true; }

  void Enter() {
    if (!PassProofGate(acceptInput, showYourProof)) return;
    std::string entry;
    for (const Ref<Label>& label : numberTexts) entry += label->Text();
    if (entry == finalAnswer) {
      NextStep();
    } else {
      Failure();
      Reset();
    }
  }

  void Reset() {
    for (const Ref<Label>& label : numberTexts) label->SetText({});
    counter = 0;
  }
};
REGISTER(Level800CellManager)

}  // namespace mindloft
