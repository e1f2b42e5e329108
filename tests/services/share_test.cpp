#include "app/app_constants.h"
#include "app/files/file_utilities.h"
#include "app/settings.h"
#include "engine/render/texture.h"
#include "play/base_cell_manager.h"
#include "play/game_manager.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using ShareTest = GameTest;

TEST_F(ShareTest, ThePictureIsFullSizeAndShowsTheLevel) {
  std::vector<std::shared_ptr<Texture>> pictures;
  for (const int question : {902, 904}) {
    OpenQuestion(question);
    GameManager::Instance().ShareToSocialMedia();
    const Ref<Node> copy = Find("ShareLevelContainer")->Child(0);
    Wait(2);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(Find("ShareCanvas"));
    pictures.push_back(FileUtilities::GetTexture(AppConstants::AppDefaultSSPath));
    ASSERT_TRUE(pictures.back());
    ASSERT_EQ(pictures.back()->Width(), 1080);
    ASSERT_EQ(pictures.back()->Height(), 1920);
  }

  // Two levels share the frame around them, and little else.
  int differing = 0;
  for (int i = 0; i < 1080 * 1920; ++i) differing += pictures[0]->Pixels()[i] != pictures[1]->Pixels()[i];
  EXPECT_GT(differing, 500'000);
}

TEST_F(ShareTest, ARecordingEndsWithoutARecorderAndItsCopyCannotEndTheLevel) {
  OpenQuestion(902);
  Settings::SetIsInstagramButtonFirstClicked(true);
  Play("tap InstaButton");
  const Ref<BaseCellManager> copy = Find("ShareLevelContainer")->GetInChildren<BaseCellManager>();
  copy->ReportFailure();
  copy->ReportSuccess();
  Wait(4.5f);
  EXPECT_TRUE(copy);
  EXPECT_EQ(State(), GameState::Playing);
  EXPECT_THAT(host.CallsOf("vibrate"), testing::IsEmpty());

  Wait(1);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(Find("ShareCanvas"));
  EXPECT_TRUE(PlaySolution());
}

}  // namespace
}  // namespace mindloft
