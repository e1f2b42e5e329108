// Levels that are solved by dragging things onto other things.

#include "app/app_constants.h"
#include "app/util/utility_extensions.h"
#include "engine/animation/animator.h"
#include "engine/content/field_check.h"
#include "engine/audio/audio_source.h"
#include "engine/input/drag.h"
#include "engine/input/pointer.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "mechanics/detectors/collision_listeners.h"
#include "mechanics/kinds/input_kinds.h"

namespace mindloft {

/// The window is opened and the parrot is carried to it; then the baby calms down.
class Level19CellManager : public BaseCellManager {
  COMPONENT(Level19CellManager, BaseCellManager)
  FIELDS(finalTranstionStartTime, finalTranstionEndTime, finalTransitions, windowFingerTap, parrotSfx,
         babyCryAudioClip, babyHappyAudioClip)

  float finalTranstionStartTime = 3, finalTranstionEndTime = 3;
  Ref<Node> finalTransitions;
  /// Starts disabled, so that a stray tap from the screen before does not open the window.
  Ref<Tappable> windowFingerTap;
  Ref<AudioSource> parrotSfx;
  /// Each sounds while it is active.
  Ref<Node> babyCryAudioClip, babyHappyAudioClip;

  void OnStart() override {
    BaseCellManager::OnStart();
    After(1, [this] { windowFingerTap->SetEnabled(true); });
  }

  void NextStepWithInteraction(const Contact& objects) override {
    if (!HasStepsLeft(*this)) return;
    if (objects.size() == 2) {
      LogContact(objects);
      for (const Ref<Node>& object : objects) {
        object->Remove<Rigidbody2D>();
        object->Remove<Collider2D>();
      }
    }
    NextStep();
  }

  void NextStep() override {
    if (CountStep(*this)) Run(C_FinalTransition());
  }

  Routine C_FinalTransition() {
    babyCryAudioClip->SetActive(false);
    if (parrotSfx) parrotSfx->SetVolume(0);
    co_await Seconds(finalTranstionStartTime);
    Play(finalTransitions);
    co_await Seconds(0.5f);
    babyHappyAudioClip->SetActive(true);
    co_await Seconds(finalTranstionEndTime);
    ReportSuccess();
    babyHappyAudioClip->SetActive(false);
  }
};
REGISTER(Level19CellManager)

/// Weights named "0", "1" and so on are loaded in that order; the typed answer counts once all are on.
class Level27CellManager : public BaseCellManager {
  COMPONENT(Level27CellManager, BaseCellManager)
  FIELDS(answer, scaleObject, fallSfxSource, showYourProofTransitions, scaleList)

  int answer = 0;
  Ref<Node> scaleObject;
  Ref<AudioSource> fallSfxSource;
  Ref<TransitionSet> showYourProofTransitions;
  /// The scale of `scaleObject` after each step.
  std::vector<float> scaleList;
  Ref<Node> player, target;
  /// The weights loaded. Unlike the step count, it outlasts a wrong answer.
  int tempStepSize = 0;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(std::ssize(scaleList) == questionStepSize, "scaleList", "needs a scale for each weight");
  }

  void NextStepWithInteraction(const Contact& objects) override {
    if (!HasStepsLeft(*this) || objects.size() != 2) return;
    player = objects[0];
    target = objects[1];
    if (target->Name() != std::to_string(tempStepSize)) return;
    Play(fallSfxSource);
    LockPiece(*target);
    Play(target);
    scaleObject->SetLocalScale(scaleList.at(stepSize));
    ++tempStepSize;
    ++stepSize;
  }

  void NextStepWithValues(const std::vector<std::string>& values) override {
    const std::optional<int> number = TypedNumber(values);
    if (!number) return;
    if (*number != answer) return Failure();
    tempStepSize == questionStepSize ? ReportSuccess() : Play(showYourProofTransitions);
  }
};
REGISTER(Level27CellManager)

/// Three drops, with a flourish of its own at the third, ahead of the pay-off.
class Level102CellManager : public DragTargetCollisionCellManager {
  COMPONENT(Level102CellManager, DragTargetCollisionCellManager)
  FIELDS(finalTransitions)

  Ref<TransitionSet> finalTransitions;
  bool solved = false;

  void OnUpdate() override {
    if (FirstTime(solved, stepSize == 3)) Play(finalTransitions);
  }
};
REGISTER(Level102CellManager)

/// Pressing the red button leads nowhere; shown to the bull, it makes him charge.
class Level112CellManager : public BaseCellManager {
  COMPONENT(Level112CellManager, BaseCellManager)
  FIELDS(buttonsAnimator, bullAnimator, redButton, bullSound)
  HANDLERS(RedButtonOnClick, CheckFirstPos, CheckIfRedBtnPositionChanged)

  Ref<Animator> buttonsAnimator, bullAnimator;
  Ref<Node> redButton, bullSound;
  /// Where the button was when the finger came down on it.
  Vec3 redButtonPosition{0};

  void OnStart() override {
    BaseCellManager::OnStart();
    Play(bullSound);
  }

  void NextStepWithInteraction(const Contact& objects) override {
    if (!HasStepsLeft(*this)) return;
    if (objects.size() == 2) LogContact(objects);
    if (CountOwnDrop(*this, objects)) Run(C_FinalTransition());
  }

  Routine C_FinalTransition() {
    co_await Seconds(0.3f);
    bullAnimator->SetTrigger("move");
    co_await Seconds(2.5f);
    ReportSuccess();
  }

  void RedButtonOnClick() { buttonsAnimator->SetTrigger("red"); }
  void CheckFirstPos() { redButtonPosition = redButton->Position(); }
  void CheckIfRedBtnPositionChanged() {
    if (glm::distance(redButton->Position(), redButtonPosition) < 1e-5f) return RedButtonOnClick();
    Log::Info("yerinden oynadii");
  }
};
REGISTER(Level112CellManager)

/// The merge in which a box or the doll takes part next, from 0.
class Level114PlayerId : public Component {
  COMPONENT(Level114PlayerId, Component)
  FIELDS(playerID)

 public:
  int playerID = 0;
};
REGISTER(Level114PlayerId)

/// Gives the canvas on its node a sorting order.
class Level114CanvasOrder : public Component {
  COMPONENT(Level114CanvasOrder, Component)
  FIELDS(canvasOrder)

  Ref<Canvas> cnvs;
  int canvasOrder = 0;

  void OnStart() override {
    cnvs = Get<Canvas>();
    cnvs->sortingOrder = canvasOrder;
  }
};
REGISTER(Level114CanvasOrder)

/// The small box goes into the medium one, that into the large one, and the doll comes last.
class Level114CellManager : public BaseCellManager {
  COMPONENT(Level114CellManager, BaseCellManager)
  FIELDS(doll, mediumBox, BoxMCEL, DollCEL)
  HANDLERS(SetClickedObject, ResetClickedObject)

  /// What the finger holds; only that can be merged into something else.
  Ref<Node> clickedObject;
  bool boxSMerged = false, boxMMerged = false, boxLMerged = false;
  Ref<Node> doll, mediumBox;
  Ref<CollisionEnterListener> BoxMCEL, DollCEL;

  void SetClickedObject(Ref<Node> clicked) { clickedObject = clicked; }
  void ResetClickedObject() { clickedObject = {}; }

  void NextStepWithInteraction(const Contact& objects) override {
    if (!HasStepsLeft(*this) || objects.size() != 2) return;
    Node &mover = *objects[0], &other = *objects[1];
    UtilityExtensions::Print(this, "player : " + mover.Name());
    UtilityExtensions::Print(this, "target : " + other.Name());
    const int merges = boxSMerged + boxMMerged + boxLMerged;
    if (objects[0] != clickedObject || IdOf(mover) != merges || IdOf(other) != merges) return;

    if (!boxSMerged) {
      UtilityExtensions::Print(this, "S and M merged!");
      boxSMerged = true;
      IdOf(other) = 1;
      MakeMover(*mediumBox, *BoxMCEL);
    } else if (!boxMMerged) {
      UtilityExtensions::Print(this, "M and L merged!");
      boxMMerged = true;
      IdOf(other) = 2;
      MakeMover(*doll, *DollCEL);
    } else {
      UtilityExtensions::Print(this, "L and Doll merged!");
      boxLMerged = true;
      other.Remove<Drag>();
    }
    LockPiece(mover);
    ResetClickedObject();
    Play(mover.Child(0));
    if (CountStep(*this) && boxLMerged) SucceedAfter(*this, 1);
  }

  static int& IdOf(const Node& piece) { return piece.Get<Level114PlayerId>()->playerID; }
  static void MakeMover(Node& piece, CollisionEnterListener& listener) {
    piece.SetTag(AppConstants::TagPlayer);
    listener.SetEnabled(true);
  }
};
REGISTER(Level114CellManager)

/// Two pairs of colours are mixed; until then every answer is wrong.
class Level257CellManager : public BaseCellManager {
  COMPONENT(Level257CellManager, BaseCellManager)
  FIELDS(answer)

  bool allColorsOpened = false;
  int tempMergeCounter = 0;
  int answer = 0;

  void NextStepWithInteraction(const Contact& objects) override {
    if (objects.size() != 2) return;
    LogContact(objects);
    for (const Ref<Node>& object : objects) {
      LockPiece(*object);
      Play(object);
    }
    if (++tempMergeCounter == 2) allColorsOpened = true;
  }

  void NextStepWithValues(const std::vector<std::string>& values) override {
    if (!allColorsOpened) return ReportFailure();
    const std::optional<int> number = TypedNumber(values);
    if (!CountStep(*this) || !number) return;
    *number == answer ? ReportSuccess() : ReportFailure();
  }
};
REGISTER(Level257CellManager)

/// The mixer's button works once every ingredient is in.
class Level266CellManager : public BaseCellManager {
  COMPONENT(Level266CellManager, BaseCellManager)
  FIELDS(finalTransitionObjects)
  HANDLERS(RunMixer, Success)

  /// Its transitions end by calling `Success`.
  Ref<Node> finalTransitionObjects;

  void NextStepWithInteraction(const Contact& objects) override { CountOwnDrop(*this, objects); }
  void RunMixer() { PlayFinaleWhenAllIn(*this, finalTransitionObjects); }
  void Success() { ReportSuccess(); }
};
REGISTER(Level266CellManager)

/// A balloon that is the right answer once the word has been put on it.
class Level276BalloonCheck : public Component {
  COMPONENT(Level276BalloonCheck, Component)
  HANDLERS(CheckGameWin)

 public:
  bool selectedOne = false;

  void CheckGameWin() {
    BaseCellManager& level = *Owner().GetInParents<BaseCellManager>();
    selectedOne ? level.ReportSuccess() : level.ReportFailure();
  }
};
REGISTER(Level276BalloonCheck)

/// A word of the question is dragged onto a balloon.
class Level276CellManager : public BaseCellManager {
  COMPONENT(Level276CellManager, BaseCellManager)
  FIELDS(finalTransitionWaitTime)

  float finalTransitionWaitTime = 0.3f;

  void NextStepWithInteraction(const Contact& objects) override {
    if (HasStepsLeft(*this) && objects.size() == 2) {
      Node &word = *objects[0], &balloon = *objects[1];
      LockPiece(word);
      word.GetInChildren<Label>()->raycastTarget = false;
      balloon.Get<Level276BalloonCheck>()->selectedOne = true;
      Play(balloon.Child(0));
      ++stepSize;
    }
    if (stepSize == questionStepSize) SucceedAfter(*this, finalTransitionWaitTime);
  }
};
REGISTER(Level276CellManager)

}  // namespace mindloft
