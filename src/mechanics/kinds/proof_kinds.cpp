// Kinds in which a right answer is not enough: it has to be proved first.

#include <algorithm>

#include "engine/content/field_check.h"
#include "mechanics/moves.h"

namespace mindloft {
namespace {

bool AllSet(const std::vector<bool>& marks) { return std::ranges::count(marks, false) == 0; }

/// No answer is judged before every piece of evidence has been looked at.
class WhoIsLyingCellManager : public BaseCellManager {
  COMPONENT(WhoIsLyingCellManager, BaseCellManager)
  FIELDS(showYourProof, proofCount)
  HANDLERS(CompleteProof, CorrectAnswer, WrongAnswer)

  /// The reply to an answer that comes too early.
  Ref<TransitionSet> showYourProof;
  int proofCount = 1;
  std::vector<bool> proofCompletedList;

  void OnStart() override {
    BaseCellManager::OnStart();
    SetDefaultValues();
  }

  void SetDefaultValues() { proofCompletedList.assign(proofCount, false); }
  bool IsAllProofShowed() const { return AllSet(proofCompletedList); }

  void CompleteProof(int index) {
    if (index >= 0 && index < std::ssize(proofCompletedList)) proofCompletedList[index] = true;
  }
  void CorrectAnswer() { IsAllProofShowed() ? NextStep() : Play(showYourProof); }
  void WrongAnswer() { IsAllProofShowed() ? Failure() : Play(showYourProof); }
};
REGISTER(WhoIsLyingCellManager)

/// An optical illusion with a number for an answer. Laying the pieces on their targets is the proof, and
/// solves the level by itself.
class IllusionCellManager : public BaseCellManager {
  COMPONENT(IllusionCellManager, BaseCellManager)
  FIELDS(answer, finalTranstionStartTime, finalTranstionEndTime, effectedObject, showYourProofTransitions,
         preSteps)

  int answer = 0;
  /// Seconds until the pay-off, and from there to the success.
  float finalTranstionStartTime = 1, finalTranstionEndTime = 1;
  Ref<Node> effectedObject;
  /// The reply to the right number without its proof. With none, the number alone will do.
  Ref<TransitionSet> showYourProofTransitions;
  /// A mark for each piece to be laid.
  std::vector<bool> preSteps;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(std::ssize(preSteps) == questionStepSize, "preSteps", "needs a mark for each step");
  }

  void NextStepWithInteraction(const Contact& objects) override {
    if (HasStepsLeft(*this) && objects.size() == 2) {
      LogContact(objects);
      LockDrop(*objects[0]);
      preSteps.at(stepSize++) = true;
    }
    if (!HasStepsLeft(*this)) Finish();
  }

  void NextStepWithValues(const std::vector<std::string>& values) override {
    const std::optional<int> number = TypedNumber(values);
    if (!number) return;
    if (*number != answer) return ReportFailure();
    IsPreStepsCompleted() || !showYourProofTransitions ? Finish() : Play(showYourProofTransitions);
  }

  bool IsPreStepsCompleted() const { return AllSet(preSteps); }
  void Finish() {
    RunFinale(*this, finalTranstionStartTime, TransitionsOf(effectedObject), finalTranstionEndTime);
  }
};
REGISTER(IllusionCellManager)

}  // namespace
}  // namespace mindloft
