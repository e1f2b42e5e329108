#include "engine/content/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "mechanics/field_rules.h"
#include "mechanics/moves.h"

namespace mindloft {
namespace {

/// Buttons, each named after its number, must be tapped in one order. A wrong tap starts it over.
class OrderedInputCellManager : public BaseCellManager {
  COMPONENT(OrderedInputCellManager, BaseCellManager)
  FIELDS(answer, numberBoxPrefab, hideText, finalTranstionStartTime, finalTranstionEndTime,
         finalTransitionObject)
  HANDLERS(SetNumberOnObject)

  /// How long the boxes of a wrong attempt stay to be read.
  static constexpr float LingerSeconds = 1;

  /// The buttons' numbers, one for each step.
  std::vector<int> answer;
  /// Put on a tapped button; its first label shows the tap's place in the order.
  Template numberBoxPrefab;
  /// Hidden while an attempt is under way; optional.
  Ref<Node> hideText;
  /// Seconds from the last tap to the pay-off, and from there to the success.
  float finalTranstionStartTime = 0.5f, finalTranstionEndTime = 0.5f;
  Ref<Node> finalTransitionObject;
  std::vector<int> orderList;
  std::vector<Ref<Node>> numberBoxList;
  int order = 0;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(std::ssize(answer) == questionStepSize, "answer", "needs one number for each step");
  }

  void SetNumberOnObject(Ref<Button> button) {
    Node& tapped = button->Owner();
    if (!HasStepsLeft(*this) || tapped.GetInChildren<Label>()) return;
    orderList.push_back(std::stoi(tapped.Name()));
    numberBoxList.push_back(Instantiate(numberBoxPrefab, tapped));
    numberBoxList.back()->GetInChildren<Label>()->SetText(std::to_string(++order));
    NextStep();
  }

  void NextStep() override {
    if (HasStepsLeft(*this)) {
      if (orderList.at(stepSize) != answer.at(stepSize)) return ResetAndFail();
      if (hideText) hideText->SetActive(false);
    }
    if (!CountStep(*this)) return;
    std::string comparison;
    for (size_t i = 0; i < answer.size(); ++i) {
      comparison += std::to_string(answer[i]) + " == " + std::to_string(orderList.at(i)) + "  ---";
    }
    Log::Info(comparison);
    if (answer != orderList) return ResetAndFail();
    RunFinale(*this, finalTranstionStartTime, TransitionsOf(finalTransitionObject), finalTranstionEndTime);
  }

  void ResetAndFail() {
    After(LingerSeconds, [boxes = std::exchange(numberBoxList, {})] {
      for (const Ref<Node>& box : boxes) box->Destroy();
    });
    orderList.clear();
    order = 0;
    Failure();
    if (hideText) hideText->SetActive(true);
  }
};
REGISTER(OrderedInputCellManager)

}  // namespace
}  // namespace mindloft
