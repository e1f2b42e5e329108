// The survey kind: the player types what other people are likely to have answered.

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <ranges>

#include "app/app_constants.h"
#include "app/util/transform_extensions.h"
#include "app/util/utility_extensions.h"
#include "engine/content/template.h"
#include "engine/localization/localization.h"
#include "engine/localization/localized_text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "mechanics/kinds/survey.h"
#include "mechanics/moves.h"

namespace mindloft {

/// One answer on the board, under a cover until it is found. Its node is named by the answer's ratio.
class AnswerBox94Controls : public Component {
  COMPONENT(AnswerBox94Controls, Component)
  FIELDS(ratioText, answerText, transtion, shield)

 public:
  Ref<Label> ratioText, answerText;
  /// A child of the box, whose transitions deactivate the cover.
  Ref<Node> transtion;
  /// The cover, tagged "Shield".
  Ref<Node> shield;

  void SetUITexts(std::string ratio, std::string answer) {
    ratioText->SetText(std::move(ratio));
    answerText->SetText(std::move(answer));
  }
  Ref<Node> GetTransition() const { return transtion; }
  const std::string& GetAnswerText() const { return answerText->Text(); }

  void OnStart() override {
    Run(Delayed(NextFrame(), [this] {
      shield->SetAnchors(Vec2(0), Vec2(1));
      shield->SetSizeDelta(Vec2(0));
    }));
  }
};

/// An answer that has not been found yet.
struct AnswerRatio {
  /// As it is stored, which is in English; guesses are held against this in every language, and against
  /// its translation in the player's.
  std::string Answer;
  int Ratio = 0;
  /// The `transtion` of its box.
  Ref<Node> Transition;
};

/// The logic of both shared survey templates. The board shows the five most frequent answers; a rarer one
/// counts as well, and takes the place of one of them.
class Percent94CellManager : public BaseCellManager {
  COMPONENT(Percent94CellManager, BaseCellManager)
  FIELDS(finalTransition, finalTransitionStartTime, finalTransitionEndTime, answerPrefab, answersPanel,
         horizontalTop, verticalCenter, horizontalBottom, questionText, questionImage, panelButton, onFound)
  HANDLERS(TogglePanel, TogglePanelByButton, TestCaseText, TestCaseImage)

  /// The centre, and then the top row, take answers until their ratios add up to this.
  static constexpr int CenterShare = 40, TopShare = 25;
  static constexpr float SlideSeconds = 0.5f;

  Ref<Node> finalTransition;
  float finalTransitionStartTime = 3, finalTransitionEndTime = 3;
  Template answerPrefab;
  /// The board, and its three containers of boxes.
  Ref<Node> answersPanel, horizontalTop, verticalCenter, horizontalBottom;
  Ref<Label> questionText;
  /// Of a picture question, whose board waits beside the stage: the picture, and the button for a look at
  /// the board.
  Ref<Image> questionImage;
  Ref<Node> panelButton;
  /// Most frequent first.
  std::vector<AnswerRatio> answerBoxes;
  bool isOpen = false;
  float openPosX = 0, closePosX = 0;
  /// The scene's reply to a right guess.
  Event<> onFound;

  bool HasPicture() const { return question.Type == QuestionTypes::Percent94Image; }

  void OnStart() override {
    BaseCellManager::OnStart();
    if (HasPicture()) {
      closePosX = answersPanel->LocalPosition().x + answersPanel->Size().x;
      PutPanelAt(closePosX);
      if (!question.Data.empty()) questionImage->SetSprite(Sprite(question.Data));
    }
    if (!question.Text.empty())
      questionText->Owner().GetOrAdd<LocalizedText>()->SetPhrase(Phrase(question.Text));
    questionStepSize = Survey::AnswersToFind;
    LocateAnswersByRatio();
  }

  void LocateAnswersByRatio() {
    std::vector<Answer> answers = question.Answers;
    std::ranges::stable_sort(answers, std::greater(), &Answer::Ratio);
    int centerSum = 0, topSum = 0;
    for (const Answer& answer : answers) {
      Ref<Node> container = horizontalBottom;
      if (centerSum < CenterShare) {
        container = verticalCenter;
        centerSum += answer.Ratio;
      } else if (topSum < TopShare) {
        container = horizontalTop;
        topSum += answer.Ratio;
      }
      const Ref<Node> box = Instantiate(answerPrefab, container);
      box->SetSiblingIndex(0);
      box->SetName(std::to_string(answer.Ratio));
      box->SetActive(std::ssize(answerBoxes) < questionStepSize);
      AnswerBox94Controls& controls = *box->Get<AnswerBox94Controls>();
      controls.SetUITexts(box->Name(), Localization::Translate(answer.Text));
      answerBoxes.push_back({answer.Text, answer.Ratio, controls.transtion});
    }
  }

  void NextStepWithValues(const std::vector<std::string>& values) override {
    if (HasStepsLeft(*this)) {
      if (values.empty() || values.front().empty()) return;
      const std::optional<AnswerRatio> match = SimilarityCheck(values.front());
      if (!match) return ReportFailure();
      ChangeWithNearestObject(*match->Transition);
      Reveal(match->Transition);
      onFound();
    }
    if (CountStep(*this)) C_FinalTransition();
  }

  /// Takes the answer nearest to the guess off the list, if any is near enough; of equals, the most frequent.
  std::optional<AnswerRatio> SimilarityCheck(const std::string& inputText) {
    auto nearest = answerBoxes.end();
    int least = std::numeric_limits<int>::max();
    for (auto entry = answerBoxes.begin(); entry != answerBoxes.end(); ++entry) {
      for (const std::string& form : {entry->Answer, Localization::Translate(entry->Answer)}) {
        const int distance = Survey::Nearness(inputText, form);
        UtilityExtensions::Print(this, fmt::format("Similarity: {} for {} === {}", distance, form, inputText));
        if (distance < 0 || distance >= least) continue;
        least = distance;
        nearest = entry;
      }
    }
    if (nearest == answerBoxes.end()) return {};
    const AnswerRatio match = *nearest;
    answerBoxes.erase(nearest);
    return match;
  }

  /// Gives a box that is not on the board the place of the rarest answer there that is still to be found.
  void ChangeWithNearestObject(Node& transitionsGO) {
    if (transitionsGO.IsActive()) return;
    Node& guessed = *transitionsGO.Parent();
    std::vector<Ref<AnswerBox94Controls>> boxes =
        guessed.Parent()->Parent()->GetAllInChildren<AnswerBox94Controls>();
    std::erase_if(boxes, [this](Ref<AnswerBox94Controls> box) { return !CanGiveWay(*box); });
    if (boxes.empty()) return;
    const auto ratioOf = [](Ref<AnswerBox94Controls> box) { return std::stoi(box->Owner().Name()); };
    Node& chosen = std::ranges::min(boxes | std::views::reverse, {}, ratioOf)->Owner();

    const auto from = chosen.GetAllInChildren<RawImage>(Search::All);
    const auto to = guessed.GetAllInChildren<RawImage>(Search::All);
    for (size_t i = 0; i < from.size(); ++i) std::swap(from[i]->texture, to[i]->texture);
    chosen.SetActive(false);
    guessed.SetParent(chosen.Parent(), false);
    guessed.SetActive(true);
  }

  /// The cover alone does not tell: it stays on for a moment after its answer is found.
  bool CanGiveWay(const AnswerBox94Controls& box) const {
    const Ref<Node> cover = TransformExtensions::FindObjectWithTag(box.Owner(), AppConstants::TagShield);
    return cover && cover->IsActiveSelf() &&
           std::ranges::count(answerBoxes, box.transtion, &AnswerRatio::Transition) > 0;
  }

  /// The board of a picture question comes in for the occasion.
  void Reveal(Ref<Node> transition) {
    if (!HasPicture()) return Play(transition);
    TogglePanel();
    if (!TransitionsOf(transition)) return;
    After(1, [=] { Play(transition); });
    After(2, [this] { TogglePanel(); });
  }

  void TogglePanel() {
    isOpen = !isOpen;
    const float to = isOpen ? openPosX : closePosX;
    Animate(*this).Tween(answersPanel, Animation::X, SlideSeconds, Ease::Smooth, [this, to](Node& panel) {
      return [this, from = panel.LocalPosition().x, to](float t) {
        PutPanelAt(std::round(std::lerp(from, to, t)));
      };
    });
    if (isOpen) return panelButton->SetActive(false);
    After(SlideSeconds, [this] { panelButton->SetActive(!isOpen); });
  }
  void PutPanelAt(float x) { answersPanel->SetLocalPosition(Vec2(x, answersPanel->LocalPosition().y)); }

  void TogglePanelByButton() { Run(C_TogglePanelByButton()); }
  Routine C_TogglePanelByButton() {
    TogglePanel();
    co_await Seconds(2);
    TogglePanel();
    co_await Seconds(SlideSeconds);
  }

  void C_FinalTransition() {
    RunFinale(*this, finalTransitionStartTime, TransitionsOf(finalTransition), finalTransitionEndTime);
  }

  // Sample questions, for trying out a template.
  void TestCaseText() { UseSample(QuestionTypes::Percent94Text, ""); }
  void TestCaseImage() { UseSample(QuestionTypes::Percent94Image, "202.png"); }
  void UseSample(int type, std::string picture) {
    question = {100,
                type,
                std::move(picture),
                "Soru",
                {{45, "sea"}, {21, "ball"}, {33, "island"}, {9, "swim"}, {9, "vacation"}}};
  }
};

REGISTER(AnswerBox94Controls)
REGISTER(Percent94CellManager)

}  // namespace mindloft
