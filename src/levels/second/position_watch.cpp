// Levels that watch where the player has dragged things: an order from left to right, a thing taken out of
// its box, a thing let go above a height or inside a window, a thing that grows as it comes nearer.

#include <cmath>

#include "mechanics/field_rules.h"
#include "mechanics/moves.h"

namespace mindloft {
namespace {

/// A rectangle given by its four edges; a point on an edge is still inside.
struct Box {
  float left, right, down, up;
  bool Leaves(Vec2 at) const { return at.x > right || at.x < left || at.y > up || at.y < down; }
  /// A box turned inside out has no inside, and everything leaves it at once.
  bool HasInside() const { return left <= right && down <= up; }
};

/// Whether the nodes stand in this order from left to right, by their world x.
bool InOrderFromLeft(std::initializer_list<Ref<Node>> nodes) {
  const Ref<Node>* previous = nullptr;
  for (const Ref<Node>& node : nodes) {
    if (previous && !((*previous)->Position().x < node->Position().x)) return false;
    previous = &node;
  }
  return true;
}

}  // namespace

/// "2 + 2 =" read from the left, with either two first. A row laid out in full on the chalk line that reads
/// otherwise gets the `wrongTransitions` when its last sign is let go.
class Level449CellManager : public BaseCellManager {
  COMPONENT(Level449CellManager, BaseCellManager)
  FIELDS(firstTwo, plus, secondTwo, equal, finalTransitions, line, rowHeight, wrongTransitions)
  HANDLERS(CheckRow)

 public:
  void CheckRow() {
    if (correctOrder || !line || !wrongTransitions || ReadsTrue()) return;
    for (const Ref<Node>& sign : {firstTwo, plus, secondTwo, equal})
      if (std::abs(sign->AnchoredPosition().y - line->AnchoredPosition().y) > rowHeight / 2) return;
    Play(wrongTransitions);
  }

 private:
  Ref<Node> firstTwo, plus, secondTwo, equal, line;
  Ref<TransitionSet> finalTransitions, wrongTransitions;
  /// How tall the band round the line is in which a sign counts as written on it.
  float rowHeight = 200;
  bool correctOrder = false;

  bool ReadsTrue() const {
    return InOrderFromLeft({firstTwo, plus, secondTwo, equal}) || InOrderFromLeft({secondTwo, plus, firstTwo, equal});
  }

  void OnUpdate() override {
    if (correctOrder) return;
    if (FirstTime(correctOrder, ReadsTrue())) Play(finalTransitions);
  }
};
REGISTER(Level449CellManager)

/// One, two, three, four from the left.
class Level832CellManager : public BaseCellManager {
  COMPONENT(Level832CellManager, BaseCellManager)
  FIELDS(one, two, three, four, finalTransitions)

  Ref<Node> one, two, three, four;
  Ref<TransitionSet> finalTransitions;
  bool solved = false;

  void OnUpdate() override {
    if (FirstTime(solved, InOrderFromLeft({one, two, three, four}))) Play(finalTransitions);
  }
};
REGISTER(Level832CellManager)

/// The table, let go anywhere outside its box, plays the answer; each such release plays it again.
class Level627CellManager : public BaseCellManager {
  COMPONENT(Level627CellManager, BaseCellManager)
  FIELDS(table, transition)
  HANDLERS(CheckTable)

 public:
  void CheckTable() {
    if (Box{-900, 900, -500, -150}.Leaves(table->AnchoredPosition())) Play(transition);
  }

 private:
  Ref<Node> table;
  Ref<TransitionSet> transition;
};
REGISTER(Level627CellManager)

/// The shield, moved off its place by its local position, wins at once.
class Level631CellManager : public BaseCellManager {
  COMPONENT(Level631CellManager, BaseCellManager)
  FIELDS(shield, upLimit, downLimit, leftLimit, rightLimit)

  Ref<Node> shield;
  float upLimit = -485, downLimit = -655, leftLimit = -450, rightLimit = -150;
  bool solved = false;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(Box{leftLimit, rightLimit, downLimit, upLimit}.HasInside(), "leftLimit",
                  "the limits must leave room inside, left below right and down below up");
  }

  void OnUpdate() override {
    const Vec2 at = shield->LocalPosition();
    if (FirstTime(solved, Box{leftLimit, rightLimit, downLimit, upLimit}.Leaves(at))) ReportSuccess();
  }
};
REGISTER(Level631CellManager)

/// The thing, moved off its place by its local position, plays the answer.
class Level760CellManager : public BaseCellManager {
  COMPONENT(Level760CellManager, BaseCellManager)
  FIELDS(targetObject, transition, upLimit, downLimit, leftLimit, rightLimit)

  Ref<Node> targetObject;
  Ref<TransitionSet> transition;
  float upLimit = -120, downLimit = -550, leftLimit = -250, rightLimit = 270;
  bool solved = false;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(Box{leftLimit, rightLimit, downLimit, upLimit}.HasInside(), "leftLimit",
                  "the limits must leave room inside, left below right and down below up");
  }

  void OnUpdate() override {
    const Vec2 at = targetObject->LocalPosition();
    if (FirstTime(solved, Box{leftLimit, rightLimit, downLimit, upLimit}.Leaves(at))) Play(transition);
  }
};
REGISTER(Level760CellManager)

/// An egg let go above `thresholdY` falls far enough to crack; one let go lower only drops.
class Level664CellManager : public BaseCellManager {
  COMPONENT(Level664CellManager, BaseCellManager)
  FIELDS(thresholdY, eggTransforms, dropEggTransitions, dropAndCrackEggTransitions)
  HANDLERS(OnDragEnd)

 public:
  /// An index that names no egg is ignored.
  void OnDragEnd(int index) {
    if (index < 0 || index >= int(eggTransforms.size())) return;
    const bool high = eggTransforms[index]->AnchoredPosition().y > thresholdY;
    const auto& sets = high ? dropAndCrackEggTransitions : dropEggTransitions;
    if (index < int(sets.size())) Play(sets[index]);
  }

 private:
  float thresholdY = 0;
  /// The eggs, and for each its two ways of falling.
  std::vector<Ref<Node>> eggTransforms;
  std::vector<Ref<TransitionSet>> dropEggTransitions, dropAndCrackEggTransitions;

  void CheckFields(const FieldCheck& check) const override {
    const bool agree =
        FieldRules::AllOfLength(eggTransforms.size(), dropEggTransitions, dropAndCrackEggTransitions);
    check.Require(agree, "dropAndCrackEggTransitions", "needs one drop and one crack for each egg");
  }
};
REGISTER(Level664CellManager)

/// The ice cream goes back unless something has been opened first; then, let go inside the window, it wins.
class Level736CellManager : public BaseCellManager {
  COMPONENT(Level736CellManager, BaseCellManager)
  FIELDS(iceCreamReset, iceCreamFinal, iceCream, minX, maxX, minY, maxY)
  HANDLERS(Open, OnIceCreamDragEnd)

 public:
  void Open() { isOpened = true; }
  void OnIceCreamDragEnd() {
    if (!isOpened) return Play(iceCreamReset);
    const Vec3 at = iceCream->LocalPosition();
    if (at.x > minX && at.x < maxX && at.y > minY && at.y < maxY) Play(iceCreamFinal);
  }

 private:
  Ref<TransitionSet> iceCreamReset, iceCreamFinal;
  Ref<Node> iceCream;
  /// The window, in the ice cream's local position.
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool isOpened = false;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(minX < maxX && minY < maxY, "maxX", "the window must have room inside, min below max");
  }
};
REGISTER(Level736CellManager)

/// The drone grows as it is pulled down towards the player, and lands below `minY`.
class Level745CellManager : public BaseCellManager {
  COMPONENT(Level745CellManager, BaseCellManager)
  FIELDS(finalTransitions, drone, finalPos, finalSize, minY)
  HANDLERS(OnDragStart, OnDragEnd)

 public:
  void OnDragStart() { isDragging = true; }
  void OnDragEnd() { isDragging = false; }

 private:
  Ref<TransitionSet> finalTransitions;
  /// Anchored position and size; at `finalPos` it has `finalSize`, and below it keeps growing.
  Ref<Node> drone;
  Vec2 finalPos{0}, finalSize{0};
  float minY = 0;
  Vec2 defaultPos{0}, defaultSize{0}, onePercentSize{0};
  /// The height between the start and `finalPos`. Without one the drone does nothing.
  float range = 0;
  bool isDragging = false;

  void OnStart() override {
    BaseCellManager::OnStart();
    defaultPos = drone->AnchoredPosition();
    defaultSize = drone->Size();
    range = defaultPos.y - finalPos.y;
    onePercentSize = (finalSize - defaultSize) / 100.f;
  }

  void OnUpdate() override {
    if (!isDragging || range == 0) return;
    const float percent = (defaultPos.y - drone->AnchoredPosition().y) / range * 100;
    if (percent > 0) drone->SetSize(defaultSize + onePercentSize * percent);
    if (drone->AnchoredPosition().y >= minY) return;
    isDragging = false;
    Play(finalTransitions);
  }
};
REGISTER(Level745CellManager)

}  // namespace mindloft
