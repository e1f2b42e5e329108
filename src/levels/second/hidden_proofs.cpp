// Quiz and detective scenes whose options count only once the proof hidden in the scene has been uncovered.

#include <cmath>
#include <vector>

#include "engine/content/field_check.h"
#include "engine/input/drag.h"
#include "engine/ui/image.h"
#include "mechanics/detectors/swipe_listener.h"
#include "mechanics/drops.h"
#include "mechanics/proof_gate.h"
#include "mechanics/pulled_away.h"

namespace mindloft {

/// One tap uncovers the proof, and plays the first entry of the level's own transitions.
class Level425CellManager : public BaseCellManager {
  COMPONENT(Level425CellManager, BaseCellManager)
  FIELDS(ShowYourProofText)
  HANDLERS(OnOptionButtonClick, OnTargetClicked)

  Ref<Node> ShowYourProofText;
  bool IsProofFound = false, IsFinalized = false;

  void OnTargetClicked() {
    IsProofFound = true;
    PlayEntry(TransitionsOf(Owner()), 0);
  }

  void OnOptionButtonClick(int index) {
    if (IsFinalized) return;
    IsFinalized = AnswerWithProof(*this, IsProofFound, ShowYourProofText, index, {.right = 2, .count = 3});
  }
};
REGISTER(Level425CellManager)

/// The base of a case whose first proof lies behind `Target1`: dragging it away shows that proof, and a tap on
/// what it uncovered shows the second. The level's own transitions are the proofs' entries.
class PulledAsideCellManager : public BaseCellManager {
  COMPONENT(PulledAsideCellManager, BaseCellManager)
  FIELDS(ShowYourProofText, Target1)
  HANDLERS(OnOptionButtonClick, OnTargetClicked)

 public:
  static constexpr float AwayDistance = 240;

  Ref<Node> ShowYourProofText, Target1;
  std::vector<bool> IsProofVisible;
  bool IsFinalized = false;
  Ref<TransitionSet> Transitions;
  Vec2 Target1StartPosition{};

  void OnCreate() override {
    // The base lays out the level's texts, which a level that replaced this step would show unlaid.
    BaseCellManager::OnCreate();
    IsProofVisible.assign(2, false);
    Target1StartPosition = Vec2(Target1->LocalPosition());
    Transitions = TransitionsOf(Owner());
  }

  void OnUpdate() override {
    if (IsProofVisible[0] || !PulledAway(*Target1, Target1StartPosition, AwayDistance)) return;
    for (const int entry : PulledEntries()) PlayEntry(Transitions, entry);
    IsProofVisible[0] = true;
  }

  void OnTargetClicked() {
    if (!IsProofVisible[0] || IsProofVisible[1]) return;
    PlayEntry(Transitions, TappedEntry());
    IsProofVisible[1] = true;
  }

  void OnOptionButtonClick(int index) {
    if (IsFinalized) return;
    IsFinalized = AnswerWithProof(*this, IsProven(), ShowYourProofText, index, Options());
  }

 protected:
  virtual std::vector<int> PulledEntries() const = 0;
  virtual int TappedEntry() const = 0;
  virtual bool IsProven() const = 0;
  virtual AnswerOptions Options() const = 0;
};
REGISTER(PulledAsideCellManager)

/// A tap opens the panel with the photo in it; closing the panel leaves the photo's frame on show.
class Level415CellManager : public BaseCellManager {
  COMPONENT(Level415CellManager, BaseCellManager)
  FIELDS(ShowYourProofText, HiddenFrame, SecondPanel, photo, container)
  HANDLERS(OnOptionButtonClick, OnTargetClicked, OnOutsidePanelClicked)

  Ref<Node> ShowYourProofText, HiddenFrame, SecondPanel;
  Sprite photo;
  Ref<Image> container;
  Ref<TransitionSet> SecondPanelTransitions;
  bool IsProofVisible = false, IsFinalized = false;

  void OnStart() override {
    BaseCellManager::OnStart();
    SecondPanelTransitions = TransitionsOf(SecondPanel);
  }

  void OnTargetClicked() {
    PlayEntry(SecondPanelTransitions, 0);
    container->SetSprite(photo);
    IsProofVisible = true;
  }

  void OnOutsidePanelClicked() {
    PlayEntry(SecondPanelTransitions, 1);
    HiddenFrame->SetActive(true);
  }

  void OnOptionButtonClick(int index) {
    if (IsFinalized) return;
    IsFinalized = AnswerWithProof(*this, IsProofVisible, ShowYourProofText, index, {.right = 1, .count = 2});
  }
};
REGISTER(Level415CellManager)

/// Both proofs are needed: what lay behind, and a closer look at it.
class Level416CellManager : public PulledAsideCellManager {
  COMPONENT(Level416CellManager, PulledAsideCellManager)

  std::vector<int> PulledEntries() const override { return {0, 1}; }
  int TappedEntry() const override { return 2; }
  bool IsProven() const override { return AllFound(IsProofVisible); }
  AnswerOptions Options() const override { return {.right = 1, .count = 3}; }
};
REGISTER(Level416CellManager)

/// What lay behind is the proof; the closer look only adds to it.
class Level417CellManager : public PulledAsideCellManager {
  COMPONENT(Level417CellManager, PulledAsideCellManager)

  std::vector<int> PulledEntries() const override { return {0}; }
  int TappedEntry() const override { return 1; }
  bool IsProven() const override { return IsProofVisible[0]; }
  AnswerOptions Options() const override { return {.right = 1, .count = 2}; }
};
REGISTER(Level417CellManager)

/// Two panels open in turn: the second only once the first has shown what to look for.
class Level418CellManager : public BaseCellManager {
  COMPONENT(Level418CellManager, BaseCellManager)
  FIELDS(ShowYourProofText, Panels)
  HANDLERS(OnOptionButtonClick, OnTargetClicked, OnOutsidePanelClicked)

  Ref<Node> ShowYourProofText;
  std::vector<Ref<Node>> Panels;
  std::vector<bool> IsProofVisible;
  bool IsFinalized = false;
  /// Each panel's entries: 0 opens it, 1 closes it.
  std::vector<Ref<TransitionSet>> PanelTransitions;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(Panels.size() == 2, "Panels", "needs the two panels, the first to open first");
  }

  void OnStart() override {
    BaseCellManager::OnStart();
    IsProofVisible.assign(Panels.size(), false);
    for (const Ref<Node>& panel : Panels) PanelTransitions.push_back(TransitionsOf(panel));
  }

  void OnTargetClicked(int targetIndex) {
    if (!IsPanel(targetIndex) || (targetIndex == 1 && !IsProofVisible[0])) return;
    PlayEntry(PanelTransitions[targetIndex], 0);
    IsProofVisible[targetIndex] = true;
  }

  void OnOutsidePanelClicked(int targetIndex) {
    if (IsPanel(targetIndex)) PlayEntry(PanelTransitions[targetIndex], 1);
  }

  void OnOptionButtonClick(int index) {
    if (IsFinalized) return;
    IsFinalized = AnswerWithProof(*this, AllFound(IsProofVisible), ShowYourProofText, index, {.right = 0, .count = 2});
  }

  /// A button that names no panel is ignored.
  bool IsPanel(int index) const { return index >= 0 && index < std::ssize(PanelTransitions); }
};
REGISTER(Level418CellManager)

/// A panel opens first; only then can its two spots be circled, and the first of them is the proof.
class Level419CellManager : public BaseCellManager {
  COMPONENT(Level419CellManager, BaseCellManager)
  FIELDS(ShowYourProofText, SecondPanel, Background, CircleFadeInTransitions)
  HANDLERS(OnOptionButtonClick, OnTargetClicked, OnOutsidePanelClicked)

  Ref<Node> ShowYourProofText, SecondPanel, Background;
  /// One entry for each spot of the panel.
  Ref<TransitionSet> CircleFadeInTransitions;
  std::vector<bool> IsProofVisible;
  bool IsFinalized = false;
  Ref<TransitionSet> PanelTransitions, BackgroundTransitions;

  void OnStart() override {
    BaseCellManager::OnStart();
    IsProofVisible.assign(3, false);
    PanelTransitions = TransitionsOf(SecondPanel);
    BackgroundTransitions = TransitionsOf(Background);
  }

  void OnTargetClicked(int targetIndex) {
    // A button that names no target is ignored.
    if (targetIndex < 0 || targetIndex >= std::ssize(IsProofVisible)) return;
    if (targetIndex == 0) {
      PlayEntry(PanelTransitions, 0);
    } else if (IsProofVisible[0]) {
      PlayEntry(CircleFadeInTransitions, targetIndex - 1);
    } else {
      return;
    }
    IsProofVisible[targetIndex] = true;
  }

  void OnOutsidePanelClicked() {
    PlayEntry(PanelTransitions, 1);
    for (int entry = 0; BackgroundTransitions && entry < BackgroundTransitions->EntryCount(); ++entry)
      PlayEntry(BackgroundTransitions, entry);
  }

  void OnOptionButtonClick(int index) {
    if (IsFinalized) return;
    IsFinalized = AnswerWithProof(*this, IsProofVisible[1], ShowYourProofText, index, {.right = 0, .count = 2});
  }
};
REGISTER(Level419CellManager)

/// Each target that is pushed aside shows what it hid; the proof can be taken once the first has moved.
class Level421CellManager : public BaseCellManager {
  COMPONENT(Level421CellManager, BaseCellManager)
  FIELDS(ShowYourProofText, Targets)
  HANDLERS(OnOptionButtonClick, OnProofClicked)

  static constexpr float AwayDistance = 60;
  /// The entry of the level's own transitions that the proof plays; those before it go with the targets.
  static constexpr int ProofEntry = 3;

  Ref<Node> ShowYourProofText;
  std::vector<Ref<Node>> Targets;
  std::vector<bool> IsTargetMoved;
  bool IsProofFound = false, IsFinalized = false;
  Ref<TransitionSet> Transitions;
  std::vector<Vec2> TargetStartPositions;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(!Targets.empty() && Targets.size() <= ProofEntry, "Targets", "needs one to three, the first over the proof");
  }

  void OnCreate() override {
    // The base lays out the level's texts, which a level that replaced this step would show unlaid.
    BaseCellManager::OnCreate();
    IsTargetMoved.assign(Targets.size(), false);
    for (const Ref<Node>& target : Targets) TargetStartPositions.push_back(Vec2(target->LocalPosition()));
    Transitions = TransitionsOf(Owner());
  }

  void OnUpdate() override {
    for (int i = 0; i < std::ssize(Targets); ++i) {
      if (IsTargetMoved[i] || !PulledAway(*Targets[i], TargetStartPositions[i], AwayDistance)) continue;
      PlayEntry(Transitions, i);
      IsTargetMoved[i] = true;
    }
  }

  void OnProofClicked() {
    if (!IsTargetMoved[0]) return;
    IsProofFound = true;
    PlayEntry(Transitions, ProofEntry);
  }

  void OnOptionButtonClick(int index) {
    if (IsFinalized) return;
    IsFinalized = AnswerWithProof(*this, IsProofFound, ShowYourProofText, index, {.right = 1, .count = 2});
  }
};
REGISTER(Level421CellManager)

/// The spotlight shows the proof once it is slid to the middle; a swipe down or right spills a drink, which
/// proves nothing.
class Level422CellManager : public BaseCellManager {
  COMPONENT(Level422CellManager, BaseCellManager)
  FIELDS(ShowYourProofText, Spotlight, SwipeController)
  HANDLERS(OnOptionButtonClick, OnFingerSwipe)

  /// How near the middle the spotlight has to come.
  static constexpr float MiddleReach = 10;

  Ref<Node> ShowYourProofText, Spotlight;
  Ref<SwipeListener> SwipeController;
  bool IsSpotlightMoved = false, IsProofFound = false, IsDrinkSpilled = false, IsFinalized = false;
  Ref<TransitionSet> Transitions;
  PatientSwipes patience;

  void OnCreate() override {
    // The base lays out the level's texts, which a level that replaced this step would show unlaid.
    BaseCellManager::OnCreate();
    Transitions = TransitionsOf(Owner());
    SwipeController->OnFingerSwipeEvent.Add(this, &Level422CellManager::OnFingerSwipe);
  }

  void OnStart() override {
    BaseCellManager::OnStart();
    patience.Begin();
  }

  void OnUpdate() override {
    if (!FirstTime(IsSpotlightMoved, std::abs(Spotlight->LocalPosition().x) < MiddleReach)) return;
    if (const Ref<Drag> drag = Spotlight->Get<Drag>()) drag->SetEnabled(false);
    PlayEntry(Transitions, 0);
    IsProofFound = true;
  }

  void OnFingerSwipe(char swipeDirection, int /*areaIndex*/) {
    if (IsDrinkSpilled || (swipeDirection != 'S' && swipeDirection != 'E')) return;
    for (const int entry : {1, 2, 3}) PlayEntry(Transitions, entry);
    IsDrinkSpilled = true;
  }

  void OnOptionButtonClick(int index) {
    if (IsFinalized) return;
    IsFinalized = AnswerWithProof(*this, IsProofFound, ShowYourProofText, index, {.right = 1, .count = 3});
  }
};
REGISTER(Level422CellManager)

/// The magnifier finds the proof only while the finger carries it there; it then settles on the spot.
class Level424CellManager : public BaseCellManager {
  COMPONENT(Level424CellManager, BaseCellManager)
  FIELDS(ShowYourProofText, Magnifier, Proof)
  HANDLERS(OnOptionButtonClick, MagnifierDragBegin, MagnifierDragEnd)

  Ref<Node> ShowYourProofText, Magnifier, Proof;
  float TargetRadius = 0;
  bool IsDragging = false, IsProofFound = false, IsFinalized = false;

  void OnStart() override {
    BaseCellManager::OnStart();
    TargetRadius = RadiusOf(*Proof);
  }

  void MagnifierDragBegin() { IsDragging = true; }
  void MagnifierDragEnd() { IsDragging = false; }

  void OnUpdate() override {
    if (!FirstTime(IsProofFound, IsDragging && IsWithin(*Magnifier, *Proof, TargetRadius))) return;
    Magnifier->SetLocalPosition(Vec2(Proof->LocalPosition()));
    if (const Ref<Drag> drag = Magnifier->Get<Drag>()) drag->SetEnabled(false);
    Play(TransitionsOf(Magnifier));
  }

  void OnOptionButtonClick(int index) {
    if (IsFinalized) return;
    IsFinalized = AnswerWithProof(*this, IsProofFound, ShowYourProofText, index, {.right = 0, .count = 2});
  }
};
REGISTER(Level424CellManager)

/// The base of a case whose proof opens in a panel over the scene, which a tap outside it closes again.
class PanelProofCellManager : public BaseCellManager {
  COMPONENT(PanelProofCellManager, BaseCellManager)
  FIELDS(ShowYourProofText, SecondPanel)
  HANDLERS(OnOptionButtonClick, OnTargetClicked, OnOutsidePanelClicked)

 public:
  Ref<Node> ShowYourProofText, SecondPanel;
  Ref<TransitionSet> SecondPanelTransitions;
  bool IsProofFound = false, IsFinalized = false;

  void OnStart() override {
    BaseCellManager::OnStart();
    SecondPanelTransitions = TransitionsOf(SecondPanel);
  }

  void OnTargetClicked() {
    for (const int entry : OpenEntries()) PlayEntry(SecondPanelTransitions, entry);
    IsProofFound = true;
  }

  void OnOutsidePanelClicked() {
    for (const int entry : CloseEntries()) PlayEntry(SecondPanelTransitions, entry);
  }

  void OnOptionButtonClick(int index) {
    if (IsFinalized) return;
    IsFinalized = AnswerWithProof(*this, IsProofFound, ShowYourProofText, index, Options());
  }

 protected:
  virtual std::vector<int> OpenEntries() const = 0;
  virtual std::vector<int> CloseEntries() const = 0;
  virtual AnswerOptions Options() const = 0;
};
REGISTER(PanelProofCellManager)

/// The panel opens with entry 0 of its transitions and closes with entry 1.
class Level426CellManager : public PanelProofCellManager {
  COMPONENT(Level426CellManager, PanelProofCellManager)

  std::vector<int> OpenEntries() const override { return {0}; }
  std::vector<int> CloseEntries() const override { return {1}; }
  AnswerOptions Options() const override { return {.right = 2, .count = 3}; }
};
REGISTER(Level426CellManager)

/// The panel opens with entries 0 and 2 of its transitions, and closes with 1 and 3.
class Level428CellManager : public PanelProofCellManager {
  COMPONENT(Level428CellManager, PanelProofCellManager)

  std::vector<int> OpenEntries() const override { return {0, 2}; }
  std::vector<int> CloseEntries() const override { return {1, 3}; }
  AnswerOptions Options() const override { return {.right = 1, .count = 2}; }
};
REGISTER(Level428CellManager)

}  // namespace mindloft
