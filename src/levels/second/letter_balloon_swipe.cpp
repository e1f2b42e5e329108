// A case whose proofs come in a fixed order, a balloon's finale, and a swipe with one right way.

#include <algorithm>
#include <array>
#include <utility>

#include "engine/content/field_check.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "mechanics/detectors/swipe_listener.h"
#include "mechanics/drops.h"
#include "mechanics/field_rules.h"

namespace mindloft {
namespace {

/// Seconds that a tile takes to its slot, or back.
constexpr float FlightSeconds = 0.5f;

/// Moves the tiles from where they are to their ends along straight lines, in `FlightSeconds`, then puts them
/// exactly there.
Routine Glide(std::vector<Ref<Node>> tiles, std::vector<Vec2> ends) {
  std::vector<Vec2> starts;
  for (const Ref<Node>& tile : tiles) starts.push_back(Vec2(tile->LocalPosition()));
  for (float t = 0, progress = 0; progress <= 1; t += Time::Delta()) {
    progress = t / FlightSeconds;
    for (size_t i = 0; i < tiles.size(); ++i) tiles[i]->SetLocalPosition(starts[i] + (ends[i] - starts[i]) * std::min(progress, 1.f));
    co_await NextFrame();
  }
  for (size_t i = 0; i < tiles.size(); ++i) tiles[i]->SetLocalPosition(ends[i]);
}

}  // namespace

/// A case whose proofs come in order: the first shows the way to a panel of letter tiles, and the tiles sent
/// to the slots in the one right order show the second. Only then do the options count.
class Level420CellManager : public BaseCellManager {
  COMPONENT(Level420CellManager, BaseCellManager)
  FIELDS(ShowYourProofText, FirstProofDisplayTransition, SecondProofDisplayTransition, SecondPanel, Letters,
         LetterEndPositions)
  HANDLERS(OnTarget1Clicked, OnTarget2Clicked, OnLetterButtonClick, OnOutsidePanelClicked, OnOptionButtonClick)

 public:
  enum class Level420StatusType { None, FirstProofVisible, PanelOpen, LetterFlying, LettersFlyingBack, SecondProofVisible, Finalized };
  using enum Level420StatusType;

  /// The tiles, by their indices, that spell the word.
  static constexpr std::array<int, 4> RightOrder{4, 1, 6, 5};

  Ref<Node> ShowYourProofText;
  Ref<TransitionSet> FirstProofDisplayTransition, SecondProofDisplayTransition;
  /// Its entry 0 opens it, and entry 1 closes it.
  Ref<Node> SecondPanel;
  Ref<TransitionSet> PanelTransitions;
  std::vector<Ref<Node>> Letters, LetterEndPositions;
  std::vector<Vec2> LetterStartPositions;
  std::vector<int> OrderedLetterIndices;
  int flyingLetterCount = 0;
  Level420StatusType currentState = None;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(LetterEndPositions.size() == RightOrder.size(), "LetterEndPositions", "needs a slot for each letter of the word");
    check.Require(FieldRules::Indexes(RightOrder, Letters.size()), "Letters", "lacks a tile of the word");
  }

  bool CanSetStatus(Level420StatusType newState) const {
    const int sent = int(OrderedLetterIndices.size());
    switch (newState) {
      case FirstProofVisible: return currentState == None || currentState == PanelOpen;
      case PanelOpen: return currentState == FirstProofVisible;
      case LetterFlying: return (currentState == PanelOpen || currentState == LetterFlying) && sent < 4;
      case LettersFlyingBack: return currentState == PanelOpen && sent > 1;
      case SecondProofVisible: return currentState == LetterFlying;
      case Finalized: return currentState == SecondProofVisible;
      case None: return false;
    }
    return false;
  }

  void OnStart() override {
    BaseCellManager::OnStart();
    PanelTransitions = TransitionsOf(SecondPanel);
    for (const Ref<Node>& letter : Letters) LetterStartPositions.push_back(Vec2(letter->LocalPosition()));
  }

  void OnTarget1Clicked() {
    if (currentState != None) return;
    Play(FirstProofDisplayTransition);
    currentState = FirstProofVisible;
  }

  void OnTarget2Clicked() {
    if (currentState != FirstProofVisible) return;
    PlayEntry(PanelTransitions, 0);
    currentState = PanelOpen;
  }

  void OnLetterButtonClick(int index) {
    if (index < 0 || index >= std::ssize(Letters) || !CanSetStatus(LetterFlying)) return;
    if (std::ranges::count(OrderedLetterIndices, index) != 0) return;
    OrderedLetterIndices.push_back(index);
    ++flyingLetterCount;
    currentState = LetterFlying;
    Run(FlyLetter(index));
  }

  void OnOutsidePanelClicked() {
    if (currentState != PanelOpen) return;
    if (OrderedLetterIndices.empty()) {
      currentState = FirstProofVisible;
      PlayEntry(PanelTransitions, 1);
    } else if (CanSetStatus(LettersFlyingBack)) {
      currentState = LettersFlyingBack;
      Run(FlyAllLettersBack());
    }
  }

  void OnOptionButtonClick(int index) {
    if (currentState == Finalized) return;
    if (currentState != SecondProofVisible) {
      Play(TransitionsOf(ShowYourProofText));
    } else if (index == 0 || index == 1) {
      ReportFailure();
    } else if (index == 2) {
      currentState = Finalized;
      ReportSuccess();
    }
  }

  Routine FlyLetter(int letterIndex) {
    const size_t slot = OrderedLetterIndices.size() - 1;
    std::vector<Ref<Node>> tile{Letters[letterIndex]};
    std::vector<Vec2> end{Vec2(LetterEndPositions[slot]->LocalPosition())};
    co_await Glide(std::move(tile), std::move(end));
    co_await Seconds(0.5f);
    // Every tile lands, the fourth too, so that the outside tap works again after an attempt.
    --flyingLetterCount;
    if (slot == RightOrder.size() - 1) {
      if (std::ranges::equal(OrderedLetterIndices, RightOrder)) {
        currentState = SecondProofVisible;
        Play(SecondProofDisplayTransition);
      } else {
        currentState = LettersFlyingBack;
        Run(FlyAllLettersBack());
        ReportFailure();
      }
      co_return;
    }
    co_await NextFrame();
    // Only a panel still waiting for tiles opens again: a verdict that a later tile made stands.
    if (flyingLetterCount == 0 && currentState == LetterFlying) currentState = PanelOpen;
  }

  Routine FlyAllLettersBack() {
    std::vector<Ref<Node>> sent;
    std::vector<Vec2> homes;
    for (const int index : OrderedLetterIndices) {
      sent.push_back(Letters[index]);
      homes.push_back(LetterStartPositions[index]);
    }
    co_await Glide(sent, homes);
    OrderedLetterIndices.clear();
    co_await NextFrame();
    currentState = PanelOpen;
  }
};
REGISTER(Level420CellManager)

/// Every step that the scene reports plays the five-part finale and ends the level; the balloon's first drop
/// plays a hint of its own.
class Level423CellManager : public BaseCellManager {
  COMPONENT(Level423CellManager, BaseCellManager)
  FIELDS(finalTransitionsObject)
  HANDLERS(Success, OnBalloonDragEnd)

  Ref<Node> finalTransitionsObject;
  Ref<TransitionSet> Transitions, FinalTransitions;
  bool isBalloonDragged = false;

  void OnCreate() override {
    // The base lays out the level's texts, which a level that replaced this step would show unlaid.
    BaseCellManager::OnCreate();
    Transitions = TransitionsOf(Owner());
    FinalTransitions = TransitionsOf(finalTransitionsObject);
  }

  void NextStep() override { Run(C_Finale()); }
  void Success() { ReportSuccess(); }

  void OnBalloonDragEnd() {
    if (!std::exchange(isBalloonDragged, true)) PlayEntry(Transitions, 0);
  }

  Routine C_Finale() {
    PlayEntry(FinalTransitions, 0);
    co_await RealSeconds(0.5f);
    PlayEntry(FinalTransitions, 1);
    co_await RealSeconds(0.5f);
    PlayEntry(FinalTransitions, 2);
    PlayEntry(FinalTransitions, 3);
    co_await RealSeconds(0.5f);
    PlayEntry(FinalTransitions, 4);
    ReportSuccess();
  }
};
REGISTER(Level423CellManager)

/// A swipe upwards solves it; a swipe any other way, or one too unclear to tell, fails.
class Level427CellManager : public BaseCellManager {
  COMPONENT(Level427CellManager, BaseCellManager)
  FIELDS(SwipeController, swipeAnim)
  HANDLERS(ActivateSwipeAnim, OnFingerSwipe)

  Ref<SwipeListener> SwipeController;
  /// Shows how to swipe, a moment after the start.
  Ref<Node> swipeAnim;
  Ref<TransitionSet> Transitions;
  bool IsFinalized = false;
  PatientSwipes patience;

  void OnStart() override {
    BaseCellManager::OnStart();
    Transitions = TransitionsOf(Owner());
    SwipeController->OnFingerSwipeEvent.Add(this, &Level427CellManager::OnFingerSwipe);
    patience.Begin();
    Run(Delayed(Seconds(1), [this] { ActivateSwipeAnim(); }));
  }

  void ActivateSwipeAnim() { swipeAnim->SetActive(true); }

  void OnFingerSwipe(char swipeDirection, int /*areaIndex*/) {
    if (IsFinalized) return;
    if (swipeDirection != 'N') {
      ReportFailure();
      return;
    }
    IsFinalized = true;
    Run(C_Finale());
  }

  Routine C_Finale() {
    PlayEntry(Transitions, 0);
    co_await RealSeconds(0.5f);
    for (const int entry : {1, 2, 3}) PlayEntry(Transitions, entry);
    co_await RealSeconds(0.5f);
    ReportSuccess();
  }
};
REGISTER(Level427CellManager)

}  // namespace mindloft
