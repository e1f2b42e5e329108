/*
 * Checks how a level borrows pictures of the surrounding interface. Borrowing disables the Image
 * alone, so the node and its children stay active, and destroying the level enables the image
 * again.
 */
#include "engine/ui/image.h"
#include "mechanics/hud_images.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using HudMovesTest = EngineTest;

TEST_F(HudMovesTest, ABorrowedPictureHidesAloneAndComesBackWhenTheLevelGoes) {
  MakeOnCanvas(R"(
children:
  - {name: Coins, picture: brain, tag: BrainImage, size: 50, children: [{name: Count, text: "50"}]}
  - {name: Bag, picture: brain, tag: BrainImage, size: 50}
  - {name: Off, active: false, picture: brain, tag: BrainImage, size: 50}
)");
  const Ref<Node> level = MakeOnCanvas("BaseCellManager:");
  BaseCellManager& logic = *level->Get<BaseCellManager>();

  // Off carries the tag too but is inactive, so only two of the three icons are found.
  const std::vector<Ref<Node>> icons = Hud::FindAllWithTag(logic, "BrainImage");
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0]->Name(), "Coins");
  for (const Ref<Node>& icon : icons) Hud::BorrowImage(logic, *icon);
  for (const Ref<Node>& icon : icons) {
    EXPECT_TRUE(icon->IsActive()) << icon->Name();
    EXPECT_FALSE(icon->Get<Image>()->IsEnabled()) << icon->Name();
  }
  EXPECT_TRUE(Find("Count")->IsActive());

  level->Destroy();
  Wait(0.1f);
  for (const Ref<Node>& icon : icons) EXPECT_TRUE(icon->Get<Image>()->IsEnabled()) << icon->Name();

  const Ref<Node> copy = MakeOnCanvas("BaseCellManager:");
  // A level marked as a photo copy finds no icons, so it has none to borrow from the level it was
  // copied from.
  copy->Get<BaseCellManager>()->isPhotoCopy = true;
  EXPECT_TRUE(Hud::FindAllWithTag(*copy->Get<BaseCellManager>(), "BrainImage").empty());
}

}  // namespace
}  // namespace mindloft
