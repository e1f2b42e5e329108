#pragma once

#include "app/files/json_record.h"
#include "app/ui/base_controls.h"
#include "engine/content/template.h"

namespace mindloft {

class Image;
class Label;

struct Review {
  std::string ReviewText;
  JSON_MEMBERS(ReviewText)
};

/// The riddle of the week, as the data folder holds it.
struct WeeklyReview {
  std::string WeeklyQuestion;
  /// A path within the data folder.
  std::string WeeklyImage;
  std::string InstagramPostUrl, FacebookPostUrl;
  std::vector<Review> Reviews;
  JSON_MEMBERS(WeeklyQuestion, WeeklyImage, InstagramPostUrl, FacebookPostUrl, Reviews)
};

/// The screen with the riddle of the week, what players said of it, and links to its posts.
class WeeklyReviewControls : public BaseControls {
  COMPONENT(WeeklyReviewControls, BaseControls)
  FIELDS(weeklyQuestion, weeklyImage, showReviewsButton, reviewPanel, reviewPanelContainer, reviewItem,
         facebookButton, instagramButton, pictureFrame, noRiddleNotice)
  HANDLERS(ToggleReviewPanel, OpenFacebookPost, OpenInstagramPost, ClosePanel)

 public:
  /// Reads the file anew; an empty record when it is missing or unreadable.
  WeeklyReview weeklyReview() const;

  void ToggleReviewPanel();
  void OpenFacebookPost();
  void OpenInstagramPost();
  void ClosePanel();

  void OnCreate() override;
  void OnEnable() override;

 private:
  void ShowReviews(bool shown);

  Ref<Label> weeklyQuestion;
  Ref<Image> weeklyImage;
  Ref<Node> showReviewsButton, reviewPanel, reviewPanelContainer;
  Template reviewItem;
  /// Each shows only if there is a post to open.
  Ref<Node> facebookButton, instagramButton;
  /// The frame shows only round a picture, and the notice only while there is no riddle at all.
  Ref<Node> pictureFrame, noRiddleNotice;
  bool IsReviewPanelOpen = false;
};

}  // namespace mindloft
