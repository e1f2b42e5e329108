/*
 * Checks what a permanent lock does to a dragged piece, and when the two nodes of a contact count
 * as being of the same kind. A small level manager writes down each contact it hears of and locks
 * the first reporter, so that after scripted drags its list shows which contacts still got
 * through.
 */
#include "mechanics/identity.h"
#include "mechanics/lasting_lock.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

/// A kind, as the levels' own identity components carry one.
PIECE_IDENTITY(TestKind, kind)

/// Locks for good whatever reports a contact first, and writes down every contact.
class LocksTheFirst : public BaseCellManager {
  COMPONENT(LocksTheFirst, BaseCellManager)

 public:
  std::vector<std::string> heard;

  void NextStepWithInteraction(const Contact& nodes) override {
    heard.push_back(nodes[0]->Name() + ">" + nodes[1]->Name() + (SameIdentity(nodes) ? " same" : ""));
    // The contact is written down before the count is read, so a size of 1 means the first one.
    // Later contacts are recorded but lock nothing.
    if (heard.size() == 1) LockForGood(*nodes[0]);
  }
};
REGISTER(LocksTheFirst)

using DropMovesTest = EngineTest;

TEST_F(DropMovesTest, APieceLockedForGoodStaysAndReportsNothingMore) {
  const Ref<Node> level = MakeOnCanvas(R"(
size: [1000, 1000]
LocksTheFirst:
children:
  - {name: Near, use: kit/target, size: 100, at: [0, 0], TestKind: {kind: 2}}
  - {name: Far, use: [kit/draggable, kit/target], size: 100, at: [0, 300], TestKind: {kind: 2}}
  # A second collider, which the lock of a piece leaves alone.
  - name: Piece
    use: [kit/draggable, kit/player]
    size: 100
    at: [-300, 0]
    TestKind: {kind: 2}
    CircleCollider2D: {isTrigger: true, radius: 40}
)");
  Wait(0.5f);
  Play("drag Piece Near\nwait 0.2");
  const Vec3 locked = Find("Piece")->Position();
  // The locked piece is dragged itself and then serves as the target of Far. Neither drag may add
  // an entry.
  Play("drag Piece Far\ndrag Far Piece");
  EXPECT_THAT(level->Get<LocksTheFirst>()->heard, testing::ElementsAre("Piece>Near same"));
  EXPECT_EQ(Find("Piece")->Position(), locked);
}

TEST_F(DropMovesTest, KindsMatchOnlyWhenBothSidesHaveTheSameOne) {
  // A missing kind is not kind 0, and two nodes without a kind do not match each other either.
  const struct {
    std::optional<int> piece, place;
    bool same;
  } cases[] = {{0, 0, true}, {3, 3, true}, {0, 1, false}, {{}, 0, false}, {0, {}, false}, {{}, {}, false}};
  const Ref<Node> root = MakeOnCanvas("size: [100, 100]");
  for (const auto& [piece, place, same] : cases) {
    Contact contact;
    for (const std::optional<int>& kind : {piece, place}) {
      const Ref<Node> node = Make("size: 10", root);
      if (kind) node->Add<TestKind>()->kind = *kind;
      contact.push_back(node);
    }
    EXPECT_EQ(SameIdentity(contact), same);
    contact.pop_back();
    EXPECT_FALSE(SameIdentity(contact));
  }
}

}  // namespace
}  // namespace mindloft
