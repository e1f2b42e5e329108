/*
 * Plays a looping clip while taps build up orderList, which is judged against the answer one word
 * at a time. Each accepted tap goes through TryAnswer to NextStep, which starts the failure or the
 * final routine when the attempt is decided. Both routines find the words to mark through
 * orderList and block taps while they run; only the failure routine clears the attempt and opens
 * input again.
 */
#include <fmt/format.h>

#include "app/app_constants.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/video/video_player.h"
#include "mechanics/field_rules.h"
#include "mechanics/moves.h"

namespace mindloft {

/// A silent video shows someone speaking; the player taps the words in the order in which they are said.
class LipReadingCellManager : public BaseCellManager {
  COMPONENT(LipReadingCellManager, BaseCellManager)
  FIELDS(answer, videoPlayer, rawImage, finalTranstionWaitTime, selectedImages, wrongImages, trueImages,
         wordTexts, answerText, finalSfx)
  HANDLERS(TryAnswer)

  /// The indices of the spoken words; there are `questionStepSize` of them.
  std::vector<int> answer;
  Ref<VideoPlayer> videoPlayer;
  Ref<RawImage> rawImage;
  float finalTranstionWaitTime = 0.5f;
  /// Each word's three marks, hidden at first, and its label.
  std::vector<Ref<Node>> selectedImages, wrongImages, trueImages;
  std::vector<Ref<Label>> wordTexts;
  Ref<Label> answerText;
  Ref<AudioSource> finalSfx;
  /// The words tapped in this attempt.
  std::vector<int> orderList;
  bool protectFromClicking = false;

  void CheckFields(const FieldCheck& check) const override {
    // NextStep uses stepSize as an index into the answer, so the two lengths must agree.
    check.Require(std::ssize(answer) == questionStepSize, "answer", "needs one word for each step");
    check.Require(FieldRules::Indexes(answer, wordTexts.size()), "answer", "names a word that is not there");
    for (const auto& [marks, field] : {std::pair{&selectedImages, "selectedImages"},
                                       {&wrongImages, "wrongImages"}, {&trueImages, "trueImages"}}) {
      check.Require(marks->size() == wordTexts.size(), field, "needs one for each of the wordTexts");
    }
  }

  void OnStart() override {
    BaseCellManager::OnStart();
    Run(PrepareVideo());
  }

  Routine PrepareVideo() {
    // The clip in the field supplies only a name; the one played is loaded by that name from the
    // video folder.
    videoPlayer->SetClip(
        VideoClip::Load(fmt::format("{0}/{1}", AppConstants::FolderVideo, videoPlayer->Clip().Name())));
    videoPlayer->loop = true;
    videoPlayer->Prepare();
    while (!videoPlayer->IsPrepared()) co_await NextFrame();
    // The texture is fetched only after preparation has finished, which is why the loop above
    // waits frame by frame.
    rawImage->texture = videoPlayer->GetTexture();
    videoPlayer->Play();
  }

  void TryAnswer(int index) {
    if (protectFromClicking) return;
    selectedImages.at(index)->SetActive(true);
    orderList.push_back(index);
    NextStep();
  }

  /// Judges the last tap.
  void NextStep() override {
    // Compares before CountStep moves stepSize on, while it still points at the newest tap. With
    // the answer {2, 0, 1}, tapping 2 and then 1 fails at stepSize 1, because 1 is not 0.
    if (HasStepsLeft(*this) && orderList.at(stepSize) != answer.at(stepSize)) {
      Run(C_FailTransitions());
    } else if (CountStep(*this)) {
      Run(orderList == answer ? C_FinalTransition() : C_FailTransitions());
    }
  }

  void SetAnswerText() {
    std::string line;
    for (const int word : orderList) line += (line.empty() ? "" : " ") + wordTexts.at(word)->Text();
    answerText->SetText(line);
  }
  void ResetAnswerText() { answerText->SetText("? ? ?"); }

  void MarkTappedWords(const std::vector<Ref<Node>>& marks, bool shown) {
    for (const int word : orderList) marks.at(word)->SetActive(shown);
  }

  Routine C_FailTransitions() {
    SetAnswerText();
    // Keeps orderList unchanged across the waits below, so the marks that are hidden belong to the
    // same words that were shown.
    protectFromClicking = true;
    co_await Seconds(0.2f);
    MarkTappedWords(wrongImages, true);
    co_await Seconds(0.2f);
    ReportFailure();
    co_await Seconds(0.8f);
    MarkTappedWords(selectedImages, false);
    MarkTappedWords(wrongImages, false);
    // Cleared only after the marks are hidden, since MarkTappedWords walks this list. stepSize
    // returns to 0 with it because both index the same attempt.
    orderList.clear();
    stepSize = 0;
    co_await Seconds(0.3f);
    ResetAnswerText();
    protectFromClicking = false;
  }

  Routine C_FinalTransition() {
    Play(finalSfx);
    SetAnswerText();
    // Not lifted again here, so no tap can add a word after the level is solved.
    protectFromClicking = true;
    co_await Seconds(0.2f);
    MarkTappedWords(trueImages, true);
    co_await Seconds(finalTranstionWaitTime);
    ReportSuccess();
  }
};

REGISTER(LipReadingCellManager)

}  // namespace mindloft
