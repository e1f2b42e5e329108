/*
 * Checks the small helpers that levels use around a drop: telling a drop from other contacts,
 * playing the transitions of a child or entry, firing once at a count, and holding a piece still
 * for a while. The tests build bare nodes and call the helpers directly, so that missing nodes and
 * indices out of range can be passed in as well.
 */
#include "mechanics/drops.h"

#include "engine/input/drag.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using DropsTest = EngineTest;

TEST_F(DropsTest, OnlyAContactOfTwoWhileStepsAreLeftIsADrop) {
  const Ref<BaseCellManager> level = Make("{BaseCellManager: {questionStepSize: 2}}")->Get<BaseCellManager>();
  const Ref<Node> piece = Make("{name: Piece}"), target = Make("{name: Target}");
  const struct {
    int stepsDone;
    Contact contact;
    bool isDrop;
  } cases[] = {
      {0, {piece, target}, true},  {1, {piece, target}, true},
      {2, {piece, target}, false}, {0, {}, false},
      {0, {piece}, false},         {0, {piece, target, target}, false},
  };
  for (const auto& [stepsDone, contact, isDrop] : cases) {
    level->stepSize = stepsDone;
    EXPECT_EQ(IsDrop(*level, contact), isDrop) << stepsDone << " steps, " << contact.size() << " nodes";
  }
}

TEST_F(DropsTest, AChildOrEntryThatIsNotThereStartsNothing) {
  const Ref<Node> root = Make(R"({children: [
    {name: One}, {name: Two}, {name: Three},
    {name: Piece, children: [{name: First, transitions: [{hide: One}]}, {name: Second, transitions: [{hide: Two}]}]},
    {name: Plain},
    {name: Steps, transitions: [[{hide: One}], [{hide: Three}]]}]})");
  const auto shown = [&] {
    std::string names;
    for (const char* name : {"One", "Two", "Three"}) names += root->Find(name)->IsActiveSelf() ? name : "-";
    return names;
  };

  PlayChild(Find("Piece"), 2);
  PlayChild(Find("Piece"), -1);
  PlayChild(Find("Plain"));
  PlayChild(Find("Nobody"));
  PlayEntry(Find("Steps")->Get<TransitionSet>(), 2);
  PlayEntry(Find("Plain")->Get<TransitionSet>(), 0);
  Wait(0.5f);
  EXPECT_EQ(shown(), "OneTwoThree");

  // Child 1 hides Two and entry 1 hides Three. One stays, which shows that neither the first child
  // nor entry 0 was played along with them.
  PlayChild(Find("Piece"), 1);
  PlayEntry(Find("Steps")->Get<TransitionSet>(), 1);
  Wait(0.5f);
  EXPECT_EQ(shown(), "One--");
  EXPECT_EQ(ChildAt(root, 0), Find("One"));
}

TEST_F(DropsTest, ACountThatJumpsPastItsTargetStillFiresOnce) {
  bool done = false;
  std::string fired;
  // With a target of 2, the counts 0 and 1 stay silent and the jump to 3 fires. From then on done
  // is set, so 3, 4 and even the exact 2 are silent.
  for (int count : {0, 1, 3, 3, 4, 2}) fired += FirstTimeReached(done, count, 2) ? '*' : '.';
  EXPECT_EQ(fired, "..*...");
}

TEST_F(DropsTest, AHoldAgainWaitsAfreshAndOtherPiecesKeepTheirOwnTime) {
  const Ref<BaseCellManager> level = Make("{BaseCellManager: }")->Get<BaseCellManager>();
  const Ref<Drag> first = Make("{name: First, Drag: }")->Get<Drag>();
  const Ref<Drag> second = Make("{name: Second, Drag: }")->Get<Drag>();
  DragHolds holds;
  holds.Hold(*level, first->Owner());
  EXPECT_FALSE(first->Interactable());
  Wait(0.6f);
  holds.Hold(*level, second->Owner());
  // First is held at 0 s and again at 0.6 s. The check at 1.2 s finds it still held only if the
  // second hold replaced the end of the first, and at 1.7 s both pieces must be free.
  holds.Hold(*level, first->Owner());
  Wait(0.6f);
  EXPECT_FALSE(first->Interactable()) << "the first hold gave it back early";
  Wait(0.2f);
  EXPECT_FALSE(second->Interactable());
  Wait(0.3f);
  EXPECT_TRUE(first->Interactable());
  EXPECT_TRUE(second->Interactable());
  // A node without a Drag must be accepted; no expectation is needed, as only a crash could fail
  // here.
  holds.Hold(*level, *Make("{name: Undraggable}"));
}

}  // namespace
}  // namespace mindloft
