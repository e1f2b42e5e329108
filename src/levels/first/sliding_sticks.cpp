#include "engine/content/field_check.h"
#include "mechanics/moves.h"

namespace mindloft {

/// Sticks slide along a grid that spells two digits. The right figure solves the level, and so does its
/// number.
class Level13CellManager : public BaseCellManager {
  COMPONENT(Level13CellManager, BaseCellManager)
  FIELDS(answer, horizontalLocations, verticalLocations, horizontalObjects, verticalObjects)
  HANDLERS(SaveStartPosition, HorizontalPick, VerticalPick, RefreshLocations)

  /// How near to a line a stick snaps onto it, in anchored units.
  static constexpr float offsetPos = 100;
  static constexpr float SnapSeconds = 0.5f;
  static constexpr int X = 0, Y = 1;
  /// The three rows of the left digit, then of the right; the four columns' upper halves, then the lower.
  static inline const std::vector<int> finalHorizontalList{1, 1, 1, 1, 1, 1},
      finalVerticalList{1, 1, 1, 0, 0, 1, 0, 1};

  int answer = 0;
  /// The y of each row and the x of each column.
  std::vector<float> horizontalLocations, verticalLocations;
  std::vector<Ref<Node>> horizontalObjects, verticalObjects;
  /// 1 for each slot that holds a stick.
  std::vector<int> horizontalList, verticalList;
  Vec2 tmpPosition{0};
  bool isFinished = false;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(2 * horizontalLocations.size() == finalHorizontalList.size(), "horizontalLocations",
                  "needs the y of each of a digit's three rows");
    check.Require(2 * verticalLocations.size() == finalVerticalList.size(), "verticalLocations",
                  "needs the x of each of the four columns");
  }

  void OnStart() override {
    Super::OnStart();
    RefreshLocations();
  }

  const std::vector<float>& Lines(int axis) const {
    return axis == Y ? horizontalLocations : verticalLocations;
  }

  /// The slot of a stick that slides along `axis`; none between the lines.
  std::optional<size_t> SlotOf(const Node& stick, int axis) const {
    const Vec2 at = stick.AnchoredPosition();
    const bool inSecondHalf = axis == Y ? at.x > 0 : at.y <= 0;
    const std::vector<float>& lines = Lines(axis);
    for (size_t i = 0; i < lines.size(); ++i) {
      if (std::abs(at[axis] - lines[i]) < offsetPos) return inSecondHalf ? i + lines.size() : i;
    }
    return {};
  }

  void ResetLists() {
    horizontalList.assign(finalHorizontalList.size(), 0);
    verticalList.assign(finalVerticalList.size(), 0);
  }

  void RefreshLocations() {
    ResetLists();
    for (const Ref<Node>& stick : horizontalObjects) {
      if (const auto slot = SlotOf(*stick, Y)) horizontalList.at(*slot) = 1;
    }
    for (const Ref<Node>& stick : verticalObjects) {
      if (const auto slot = SlotOf(*stick, X)) verticalList.at(*slot) = 1;
    }
  }

  bool CheckFinalLists() const {
    return horizontalList == finalHorizontalList && verticalList == finalVerticalList;
  }
  bool CheckCorrectAnswer() const { return CheckFinalLists(); }

  void SaveStartPosition(Ref<Node> rect) { tmpPosition = rect->AnchoredPosition(); }
  void HorizontalPick(Ref<Node> rect) { Snap(rect, Y, horizontalList); }
  void VerticalPick(Ref<Node> rect) { Snap(rect, X, verticalList); }

  /// Slides a dropped stick onto a free line, or back from one that is taken.
  void Snap(Ref<Node> stick, int axis, const std::vector<int>& occupied) {
    if (const auto slot = SlotOf(*stick, axis)) {
      Vec2 to = stick->AnchoredPosition();
      to[axis] = occupied.at(*slot) ? tmpPosition[axis] : Lines(axis)[*slot % Lines(axis).size()];
      // A stick that slides back can complete the figure too, if another was moved meanwhile.
      Animate(*this).MoveAnchored(stick, to, SnapSeconds).OnComplete([this] { Judge(); });
    }
    Judge();
  }

  void Judge() {
    RefreshLocations();
    if (CheckCorrectAnswer()) NextStep();
  }

  void NextStep() override {
    if (isFinished) return;
    Super::NextStep();
    isFinished = !HasStepsLeft(*this);
  }

  void NextStepWithValues(const std::vector<std::string>& values) override {
    if (const auto number = TypedNumber(values)) *number == answer ? NextStep() : Failure();
  }
};
REGISTER(Level13CellManager)

}  // namespace mindloft
