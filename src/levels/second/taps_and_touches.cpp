// Levels driven by taps, a held finger, a finger that slides onto or off a thing, two swipes, or the steps
// that the template's own buttons and transitions count.

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "mechanics/moves.h"

namespace mindloft {

/// Each step plays the next of its sets, and the last of them ends the level.
class Level663CellManager : public BaseCellManager {
  COMPONENT(Level663CellManager, BaseCellManager)
  FIELDS(effectedObjects)

  std::vector<Ref<TransitionSet>> effectedObjects;
  int counter = 0;

  void NextStep() override {
    if (counter < int(effectedObjects.size())) Play(effectedObjects[counter++]);
  }
};
REGISTER(Level663CellManager)

/// Wins once three of its things have each been tapped twice.
class Level670CellManager : public BaseCellManager {
  COMPONENT(Level670CellManager, BaseCellManager)
  FIELDS(clickStep, transition)

 public:
  /// Things tapped twice so far.
  int clickStep = 0;

 private:
  Ref<TransitionSet> transition;
  bool done = false;

  // Two things may finish in one frame, so the count can pass three without ever standing at it.
  void OnUpdate() override {
    if (FirstTime(done, clickStep >= 3)) Play(transition);
  }
};
REGISTER(Level670CellManager)

/// A thing of level 670: its second tap counts it done and plays its own set; later taps do nothing.
class Level670TapDetector : public Component {
  COMPONENT(Level670TapDetector, Component)
  FIELDS(cellManager, transition)
  HANDLERS(IncreaseTap, FinalTransition)

 public:
  void IncreaseTap() {
    if (tap++ == 1 && FirstTime(done, true)) FinalTransition();
  }
  void FinalTransition() {
    ++cellManager->clickStep;
    Play(transition);
  }

 private:
  Ref<Level670CellManager> cellManager;
  Ref<TransitionSet> transition;
  bool done = false;
  int tap = 0;
};
REGISTER(Level670TapDetector)

/// Counts its steps, and once solved takes no failure back.
class Level675CellManager : public BaseCellManager {
  COMPONENT(Level675CellManager, BaseCellManager)

  bool isFinished = false;

  void NextStep() override {
    BaseCellManager::NextStep();
    if (stepSize == questionStepSize) isFinished = true;
  }
  void Failure() override {
    if (!isFinished) BaseCellManager::Failure();
  }
};
REGISTER(Level675CellManager)

/// Every step plays the effected object's set again; `GameWin` ends the level.
class Level723CellManager : public BaseCellManager {
  COMPONENT(Level723CellManager, BaseCellManager)
  FIELDS(effectedObject)
  HANDLERS(GameWin)

 public:
  void GameWin() { ReportSuccess(); }

 private:
  Ref<Node> effectedObject;

  void NextStep() override { Play(TransitionsOf(effectedObject)); }
};
REGISTER(Level723CellManager)

/// The step that reaches the count plays the final sets, which end the level through `LevelSuccess`;
/// steps after it change nothing.
class Level747CellManager : public BaseCellManager {
  COMPONENT(Level747CellManager, BaseCellManager)
  FIELDS(finalTransitions)
  HANDLERS(LevelSuccess)

 public:
  void LevelSuccess() { ReportSuccess(); }

 private:
  Ref<TransitionSet> finalTransitions;

  void NextStep() override {
    if (++stepSize == questionStepSize) Play(finalTransitions);
  }
};
REGISTER(Level747CellManager)

/// A held finger carries a light; the case opens once the key is brought to it.
class Level837CellManager : public BaseCellManager {
  COMPONENT(Level837CellManager, BaseCellManager)
  FIELDS(keyTransform, caseTransform, lightTransform, lightIn, lightOut, caseOpened)

  Ref<Node> keyTransform, caseTransform, lightTransform;
  Ref<TransitionSet> lightIn, lightOut, caseOpened;
  bool solved = false, lit = false;

  void OnUpdate() override {
    const Finger* held = HeldFinger();
    if (held) lightTransform->SetPosition(held->position);
    if (lit != (held != nullptr)) Play((lit = held != nullptr) ? lightIn : lightOut);
    const float apart = glm::distance(Vec2(keyTransform->Position()), Vec2(caseTransform->Position()));
    if (FirstTime(solved, apart < 100)) Play(caseOpened);
  }

  /// The first finger on the screen, unless it began on a popup over the level or on a control of the HUD.
  const Finger* HeldFinger() const {
    for (const Finger& finger : Input::Fingers()) {
      if (!finger.IsDown()) continue;
      const Ref<Node>& start = finger.startNode;
      const bool onControl = start && !start->IsInside(Owner()) && start->GetInParents<PointerHandler>();
      return finger.Reaches(Owner()) && !onControl ? &finger : nullptr;
    }
    return nullptr;
  }
};
REGISTER(Level837CellManager)

/// Plays its set when a finger lands on or slides onto its node.
class Level837TouchDetector : public PointerHandler {
  COMPONENT(Level837TouchDetector, PointerHandler)
  FIELDS(transition)

  Ref<TransitionSet> transition;

  void OnPointerEnter(const Finger&) override { Play(transition); }
};
REGISTER(Level837TouchDetector)

/// Wins once both swipes have been made and neither has been taken back.
class Level838CellManager : public BaseCellManager {
  COMPONENT(Level838CellManager, BaseCellManager)
  FIELDS(transition)
  HANDLERS(SwipedLeft, SwipedRight)

 public:
  void SwipedLeft(bool value) { swipedLeft = value; }
  void SwipedRight(bool value) { swipedRight = value; }

 private:
  Ref<TransitionSet> transition;
  bool swipedLeft = false, swipedRight = false, solved = false;

  void OnUpdate() override {
    if (FirstTime(solved, swipedLeft && swipedRight)) Play(transition);
  }
};
REGISTER(Level838CellManager)

/// Raises `onExit` when a finger slides or lifts off its node.
class Level838TouchDetector : public PointerHandler {
  COMPONENT(Level838TouchDetector, PointerHandler)
  FIELDS(onExit)

  Event<> onExit;

  void OnPointerExit(const Finger&) override { onExit(); }
};
REGISTER(Level838TouchDetector)

}  // namespace mindloft
