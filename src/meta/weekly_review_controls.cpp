/*
 * Fills the weekly riddle's screen from its record and handles its buttons. `OnCreate` sets the
 * texts, picture, links and review items once, while every enabling closes the review panel. The
 * two post buttons read the record again, so they use the address the file holds at that moment.
 */
#include "meta/weekly_review_controls.h"

#include "app/app_constants.h"
#include "app/files/file_utilities.h"
#include "app/util/utility_extensions.h"
#include "engine/platform/http.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_label.h"
#include "play/game_manager.h"
#include "services/analytics_manager.h"

namespace mindloft {
namespace {

void OpenPost(AppConstants::Configured token, const std::string& url) {
  // The event is tracked before the address is tested, so it counts taps, not pages opened.
  AnalyticsManager::Instance().AdjustTrackEvent(token());
  if (Http::IsWebAddress(url)) UtilityExtensions::OpenUrl(url);
}

}  // namespace

REGISTER(WeeklyReviewControls)

WeeklyReview WeeklyReviewControls::weeklyReview() const {
  return FileUtilities::ReadRecordOrSetAside<WeeklyReview>(AppConstants::LocalFileWeeklyReview)
      .value_or(WeeklyReview{});
}

void WeeklyReviewControls::OnCreate() {
  Super::OnCreate();
  const WeeklyReview week = weeklyReview();
  weeklyQuestion->SetText(week.WeeklyQuestion);
  UtilityExtensions::TryOrPrint(
      this, [&] { weeklyImage->SetSprite(FileUtilities::GetCacheSprite(week.WeeklyImage)); });
  // Asks the image, not the path in the record, so a path that gave no sprite counts as no
  // picture.
  const bool hasPicture = static_cast<bool>(weeklyImage->sprite);
  weeklyImage->SetEnabled(hasPicture);
  pictureFrame->SetActive(hasPicture);
  // A question without a picture, or a picture without a question, keeps the notice hidden; both
  // must be missing for it to show.
  noRiddleNotice->SetActive(!hasPicture && week.WeeklyQuestion.empty());
  facebookButton->SetActive(Http::IsWebAddress(week.FacebookPostUrl));
  instagramButton->SetActive(Http::IsWebAddress(week.InstagramPostUrl));
  showReviewsButton->SetActive(!week.Reviews.empty());
  for (const Review& review : week.Reviews) {
    Instantiate(reviewItem, reviewPanelContainer)->GetInChildren<RichLabel>()->SetText(review.ReviewText);
  }
}

void WeeklyReviewControls::OnEnable() {
  Super::OnEnable();
  ShowReviews(false);
}

void WeeklyReviewControls::ToggleReviewPanel() {
  // Only opening is tracked; the flag still holds the state before the toggle.
  if (!IsReviewPanelOpen) {
    AnalyticsManager::Instance().AdjustTrackEvent(AppConstants::ADJUST_TOKEN_ANDROID_WEEKLY_RIDDLE_REVIEW());
  }
  ShowReviews(!IsReviewPanelOpen);
}

void WeeklyReviewControls::ShowReviews(bool shown) {
  IsReviewPanelOpen = shown;
  showReviewsButton->SetAngle(shown ? 180 : 0);
  reviewPanel->SetActive(shown);
}

void WeeklyReviewControls::OpenFacebookPost() {
  OpenPost(AppConstants::ADJUST_TOKEN_ANDROID_WEEKLY_RIDDLE_FACEBOOK, weeklyReview().FacebookPostUrl);
}

void WeeklyReviewControls::OpenInstagramPost() {
  OpenPost(AppConstants::ADJUST_TOKEN_ANDROID_WEEKLY_RIDDLE_INSTAGRAM, weeklyReview().InstagramPostUrl);
}

void WeeklyReviewControls::ClosePanel() { GameManager::Instance().SetState(GameState::Map); }

}  // namespace mindloft
