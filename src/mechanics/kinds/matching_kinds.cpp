// Kinds in which things are tapped to pair them or to put them in order.

#include <algorithm>
#include <array>

#include "app/util/utility_extensions.h"
#include "engine/ui/button.h"
#include "mechanics/field_rules.h"
#include "mechanics/moves.h"

namespace mindloft {
namespace {

/// A right result is one step, counted after a moment.
class MatchingCellManager : public BaseCellManager {
  COMPONENT(MatchingCellManager, BaseCellManager)
  FIELDS(onMatched)

 protected:
  void Accept() {
    onMatched();
    Run(C_NextStep());
  }

 private:
  /// The pay-off. For the success to wait for it, give the level two steps and end it with `NextStep`.
  Event<> onMatched;

  Routine C_NextStep() {
    co_await Seconds(0.5f);
    NextStep();
  }
};
REGISTER(MatchingCellManager)

/// Two of the objects belong together, and may be tapped in either order. Objects count from 0.
class MatchPairsCellManager : public MatchingCellManager {
  COMPONENT(MatchPairsCellManager, MatchingCellManager)
  FIELDS(answers1, answers2, rectTransforms, buttons)
  HANDLERS(SelectPairObject)

  /// The children of an object that hold its transitions.
  static constexpr int SelectChild = 0, DeselectChild = 1;

  int answers1 = 0, answers2 = 0;
  std::vector<Ref<Node>> rectTransforms;
  std::vector<Ref<Button>> buttons;
  bool cantClickNow = false;
  int clickCounter = 0;
  std::array<int, 2> tempIndex{};

  void CheckFields(const FieldCheck& check) const override {
    check.Require(answers1 != answers2, "answers2", "must be another object than answers1");
    for (const auto& [index, field] : {std::pair{answers1, "answers1"}, {answers2, "answers2"}}) {
      check.Require(FieldRules::Indexes({&index, 1}, rectTransforms.size()), field,
                    "names an object that is not among the rectTransforms");
    }
  }

  void SelectPairObject(int index) {
    if (cantClickNow || clickCounter == 2) return;
    Play(rectTransforms.at(index)->Child(SelectChild));
    tempIndex[clickCounter++] = index;
    if (clickCounter < 2) return;
    BlockInput(true);
    CheckAnswers();
  }

  void CheckAnswers() {
    if (std::ranges::is_permutation(tempIndex, std::array{answers1, answers2})) return Accept();
    UtilityExtensions::Print(this, "Failure");
    Failure();
  }

  void Failure() override {
    BaseCellManager::Failure();
    Run(ResetValues());
  }

  Routine ResetValues() {
    co_await Seconds(0.7f);
    for (const int index : tempIndex) {
      UtilityExtensions::Print(this, "tempIndex[i] : " + std::to_string(index));
      Play(rectTransforms[index]->Child(DeselectChild));
    }
    co_await Seconds(0.7f);
    clickCounter = 0;
    BlockInput(false);
  }

  void BlockInput(bool blocked) {
    cantClickNow = blocked;
    for (const Ref<Button>& button : buttons) button->SetInteractable(!blocked);
  }
};
REGISTER(MatchPairsCellManager)

/// Several pairs are to be connected, and each stays so once it is found. Pieces count from 1.
class MatchThePiecesCellManager : public MatchingCellManager {
  COMPONENT(MatchThePiecesCellManager, MatchingCellManager)
  FIELDS(answers, buttons, lineTransitions, matchStep)
  HANDLERS(Click)

  struct Answer {
    RECORD(Answer)
    FIELDS(answer1, answer2)
    int answer1 = 0, answer2 = 0;
  };

  std::vector<Answer> answers;
  /// The first child of each is its selection mark.
  std::vector<Ref<Button>> buttons;
  /// What connects each pair of `answers`.
  std::vector<Ref<TransitionSet>> lineTransitions;
  /// How many pairs must be found.
  int matchStep = 0;
  int counter = 0;
  /// How many have been.
  int tmpCorrectAnswer = 0;
  int currentIndex = -1;
  std::vector<int> tmpAnswers;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(lineTransitions.size() == answers.size(), "lineTransitions", "needs one for each of the answers");
    check.Require(matchStep >= 1 && matchStep <= std::ssize(answers), "matchStep", "cannot be reached with the answers");
    for (const Answer& pair : answers) {
      check.Require(FieldRules::Indexes(std::array{pair.answer1, pair.answer2}, buttons.size(), 1), "answers",
                    "names a piece that is not among the buttons");
    }
  }

  Button& Piece(int index) const { return *buttons.at(index - 1); }

  void Click(int index) {
    if (index == currentIndex) return Reset();
    if (counter > 1 || tmpCorrectAnswer == matchStep) return;
    currentIndex = index;
    Piece(index).Owner().Child(0)->SetActive(true);
    tmpAnswers.push_back(index);
    if (++counter < 2) return;
    if (!CheckAnswers()) Failure();
    Reset();
  }

  bool CheckAnswers() {
    const auto pair = std::ranges::find_if(answers, [this](const Answer& answer) {
      return std::ranges::is_permutation(tmpAnswers, std::array{answer.answer1, answer.answer2});
    });
    if (pair == answers.end()) return false;
    Play(lineTransitions.at(pair - answers.begin()));
    for (const int index : tmpAnswers) Piece(index).SetInteractable(false);
    if (++tmpCorrectAnswer == matchStep) Accept();
    return true;
  }

  void Reset() {
    currentIndex = -1;
    counter = 0;
    tmpAnswers.clear();
    for (const Ref<Button>& button : buttons) button->Owner().Child(0)->SetActive(false);
  }
};
REGISTER(MatchThePiecesCellManager)

/// Four places are tapped, and only then is their order judged. Places count from 1.
class MatchWaysCellManager : public MatchingCellManager {
  COMPONENT(MatchWaysCellManager, MatchingCellManager)
  FIELDS(numbers, numbersPositions, answers)
  HANDLERS(Click)

  static constexpr int PlaceCount = 4;

  /// The markers for the first tap to the fourth, hidden at first.
  std::vector<Ref<Node>> numbers;
  std::vector<Ref<Node>> numbersPositions;
  std::vector<int> answers;
  int counter = 0;
  std::vector<int> tmpOrderList;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(std::ssize(numbers) == PlaceCount, "numbers", "needs a marker for each of the four taps");
    check.Require(std::ssize(answers) == PlaceCount, "answers", "needs the four places in their order");
    check.Require(FieldRules::Indexes(answers, numbersPositions.size(), 1), "answers",
                  "names a place that is not among the numbersPositions");
  }

  void Click(int order) {
    if (counter == PlaceCount || std::ranges::count(tmpOrderList, order) > 0) return;
    Node& marker = *numbers.at(counter++);
    marker.SetActive(true);
    marker.SetPosition(numbersPositions.at(order - 1)->Position());
    tmpOrderList.push_back(order);
    CheckWays();
  }

  void CheckWays() {
    if (counter == PlaceCount) tmpOrderList == answers ? Accept() : Failure();
  }

  void Failure() override {
    BaseCellManager::Failure();
    Run(C_Clear());
  }

  Routine C_Clear() {
    co_await Seconds(0.2f);
    Clear();
  }

  void Clear() {
    for (const Ref<Node>& marker : numbers) marker->SetActive(false);
    Reset();
  }

  void Reset() {
    counter = 0;
    tmpOrderList.clear();
  }
};
REGISTER(MatchWaysCellManager)

/// The first item tapped goes into the left box and the second into the right; the order counts. Items count
/// from 1.
class MatchCoupleCellManager : public MatchingCellManager {
  COMPONENT(MatchCoupleCellManager, MatchingCellManager)
  FIELDS(leftBox, rightBox, answers, rectTransforms)
  HANDLERS(MoveToTarget, ResetValues)

  static constexpr float SlideSeconds = 0.1f;

  Ref<Node> leftBox, rightBox;
  std::vector<int> answers;
  std::vector<Ref<Node>> rectTransforms;
  int counter = 0;
  /// Where in the world each chosen item stood, and its number.
  std::array<Vec2, 2> tempPositions{};
  std::array<int, 2> tempIndex{};
  /// No item is chosen on its way back, or the spot that it is passing would become its place.
  Animation slideBack;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(answers.size() == tempIndex.size(), "answers", "needs the left item and the right one");
    check.Require(FieldRules::Indexes(answers, rectTransforms.size(), 1), "answers",
                  "names an item that is not among the rectTransforms");
  }

  Ref<Node> Item(int index) const { return rectTransforms.at(index - 1); }

  void MoveToTarget(int index) {
    if (counter > 1 || slideBack.IsPlaying()) return;
    if (counter == 1 && index == tempIndex[0]) return SendBack(SlideSeconds);
    tempPositions[counter] = Item(index)->Position();
    tempIndex[counter++] = index;
    Animation slide =
        Animate(*this).MoveWorld(Item(index), (counter == 1 ? leftBox : rightBox)->Position(), SlideSeconds);
    if (counter == 2) slide.OnComplete([this] { CheckOrder(); });
  }

  void CheckOrder() {
    if (counter == 2) std::ranges::equal(tempIndex, answers) ? Accept() : Failure();
  }

  void Failure() override {
    BaseCellManager::Failure();
    Run(C_ResetPositions());
  }

  Routine C_ResetPositions() {
    co_await Seconds(0.2f);
    SendBack(0.2f);
  }

  void SendBack(float seconds) {
    slideBack = Animate(*this);
    for (int i = 0; i < counter; ++i)
      slideBack.MoveWorld(Item(tempIndex[i]), Vec3(tempPositions[i], 0), seconds);
    ResetValues();
  }

  void ResetValues() { counter = 0; }
};
REGISTER(MatchCoupleCellManager)

}  // namespace
}  // namespace mindloft
