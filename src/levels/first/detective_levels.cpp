// Small cases in which naming the culprit is not enough: the proof has to be found first.

#include <algorithm>

#include "engine/input/drag.h"
#include "mechanics/detectors/swipe_listener.h"
#include "mechanics/field_rules.h"
#include "mechanics/kinds/clue_case_cell_manager.h"
#include "mechanics/proof_gate.h"

namespace mindloft {
namespace {

void PlayFirstEntry(Ref<Node> node) {
  if (const Ref<TransitionSet> set = TransitionsOf(node)) set->PlayEntry(0);
}

}  // namespace

/// The answer stands only when all four clues have been found.
class Level379CellManager : public FourClueCaseCellManager {
  COMPONENT(Level379CellManager, FourClueCaseCellManager)
};
REGISTER(Level379CellManager)

/// Two keys come out of their pockets, and each fits one of the doors.
class Level387CellManager : public BaseCellManager {
  COMPONENT(Level387CellManager, BaseCellManager)
  FIELDS(Keys, KeyPocket, Doors, DoorHandles, Suspects)
  HANDLERS(KeyDragBegin, KeyDragEnd)

  /// For each key, the index of the handle that it fits.
  static constexpr int FittingHandle[] = {2, 0};

  /// These three go by the key's index: `Doors` holds the door that each key opens.
  std::vector<Ref<Node>> Keys, KeyPocket, Doors;
  std::vector<Ref<Node>> DoorHandles, Suspects;
  std::vector<bool> IsKeyDragged;
  std::vector<float> TargetRadius;
  std::vector<int> lastTriedDoor, openDoorIndexes;

  void CheckFields(const FieldCheck& check) const override {
    for (const auto& [list, field] : {std::pair{&Keys, "Keys"}, {&KeyPocket, "KeyPocket"}, {&Doors, "Doors"}})
      check.Require(list->size() == std::size(FittingHandle), field, "needs one for each key");
    check.Require(FieldRules::Indexes(FittingHandle, DoorHandles.size()), "DoorHandles", "lacks a key's handle");
  }

  void OnStart() override {
    BaseCellManager::OnStart();
    TargetRadius = RadiiOf(DoorHandles);
    IsKeyDragged.assign(Keys.size(), false);
    lastTriedDoor.assign(Keys.size(), -1);
  }

  void KeyDragBegin(int keyIndex) {
    IsKeyDragged.at(keyIndex) = true;
    Node& pocket = *KeyPocket.at(keyIndex);
    if (pocket.Parent() != Keys[keyIndex]) return;
    pocket.SetParent(Keys[keyIndex]->Parent());
    pocket.SetSiblingIndex(Keys[0]->SiblingIndex());
  }

  void KeyDragEnd(int keyIndex) { IsKeyDragged.at(keyIndex) = false; }

  void OnUpdate() override {
    for (int key = 0; key < std::ssize(IsKeyDragged); ++key) {
      for (int door = 0; door < std::ssize(DoorHandles) && IsKeyDragged[key]; ++door) {
        if (IsWithin(*Keys[key], *DoorHandles[door], TargetRadius[door])) TryKey(key, door);
      }
    }
  }

  void TryKey(int key, int door) {
    if (key < std::ssize(FittingHandle) && door == FittingHandle[key]) {
      Keys[key]->SetActive(false);
      IsKeyDragged[key] = false;
      Play(Doors.at(key));
      openDoorIndexes.push_back(door);
      if (openDoorIndexes.size() == std::size(FittingHandle)) ReportSuccess();
    } else if (std::ranges::count(openDoorIndexes, door) == 0 && lastTriedDoor[key] != door) {
      lastTriedDoor[key] = door;
      ReportFailure();
    }
  }
};
REGISTER(Level387CellManager)

/// Every canvas is swiped downwards before a painter can be named.
class Level388CellManager : public BaseCellManager {
  COMPONENT(Level388CellManager, BaseCellManager)
  FIELDS(ShowYourProofText, Painters, Canvases, SwipeController)
  HANDLERS(OnPainterClick, OnFingerSwipe)

  Ref<Node> ShowYourProofText;
  /// One of each for every swipe area.
  std::vector<Ref<Node>> Painters, Canvases;
  Ref<SwipeListener> SwipeController;
  std::vector<int> CompletedPaintings;
  PatientSwipes patience;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(Canvases.size() == Painters.size(), "Canvases", "needs one for each of the Painters");
  }

  void OnStart() override {
    BaseCellManager::OnStart();
    SwipeController->OnFingerSwipeEvent.Add(this, &Level388CellManager::OnFingerSwipe);
    patience.Begin();
  }

  bool IsProven() const { return CompletedPaintings.size() == Canvases.size(); }

  void OnFingerSwipe(char swipeDirection, int areaIndex) {
    if (IsProven()) return;
    if (swipeDirection != 'S') {
      ReportFailure();
    } else if (std::ranges::count(CompletedPaintings, areaIndex) == 0) {
      CompletedPaintings.push_back(areaIndex);
      Play(Canvases.at(areaIndex));
      Play(Painters.at(areaIndex));
    }
  }

  void OnPainterClick(int index) {
    AnswerWithProof(*this, IsProven(), ShowYourProofText, index, {.right = 2, .count = 3});
  }
};
REGISTER(Level388CellManager)

/// The magnifier has to be carried over the signature before a name tag counts.
class Level389CellManager : public BaseCellManager {
  COMPONENT(Level389CellManager, BaseCellManager)
  FIELDS(ShowYourProofText, Magnifier, HiddenSignature, TargetPainter)
  HANDLERS(OnNameTagClick, MagnifierDragBegin, MagnifierDragEnd)

  Ref<Node> ShowYourProofText, Magnifier, HiddenSignature, TargetPainter;
  float TargetRadius = 0;
  bool IsDragging = false, IsSignatureFound = false;

  void OnStart() override {
    BaseCellManager::OnStart();
    TargetRadius = RadiusOf(*HiddenSignature);
  }

  void MagnifierDragBegin() { IsDragging = true; }
  void MagnifierDragEnd() { IsDragging = false; }

  void OnUpdate() override {
    if (!FirstTime(IsSignatureFound, IsDragging && IsWithin(*Magnifier, *HiddenSignature, TargetRadius)))
      return;
    Magnifier->Get<Drag>()->SetEnabled(false);
    Play(Magnifier);
  }

  void OnNameTagClick(int nameIndex) {
    if (AnswerWithProof(*this, IsSignatureFound, ShowYourProofText, nameIndex, {.right = 2, .count = 3})) {
      Play(TargetPainter);
    }
  }
};
REGISTER(Level389CellManager)

/// The camera photographs the statue it is carried to, and the verdict comes when the flash has faded.
class Level390CellManager : public BaseCellManager {
  COMPONENT(Level390CellManager, BaseCellManager)
  FIELDS(Objects, Statues, Targets, FlashOverlay)
  HANDLERS(ObjectDragBegin, ObjectDragEnd)

  static constexpr int CameraIndex = 2, RightStatue = 0;
  static constexpr float FlashSeconds = 1.2f;

  std::vector<Ref<Node>> Objects, Statues, Targets;
  Ref<Node> FlashOverlay, camera;
  std::vector<bool> IsObjectDragged;
  std::vector<float> TargetRadius;
  int lastTriedStatue = -1;
  bool isCameraFlashInPlace = false, isSuccess = false;
  /// Seconds until the verdict.
  float flashTimer = 0;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(std::ssize(Objects) > CameraIndex, "Objects", "lacks the camera");
    check.Require(Targets.size() == Statues.size(), "Targets", "needs one for each of the Statues");
  }

  void OnStart() override {
    BaseCellManager::OnStart();
    TargetRadius = RadiiOf(Targets);
    IsObjectDragged.assign(Objects.size(), false);
    camera = Objects.at(CameraIndex);
  }

  void ObjectDragBegin(int objectIndex) { IsObjectDragged.at(objectIndex) = true; }
  void ObjectDragEnd(int keyIndex) { IsObjectDragged.at(keyIndex) = false; }

  void OnUpdate() override {
    if (isCameraFlashInPlace) {
      flashTimer -= Time::Delta();
      if (flashTimer > 0) return;
      EndFlash();
    }
    if (isSuccess || !IsObjectDragged.at(CameraIndex)) return;
    for (int i = 0; i < std::ssize(Targets); ++i) {
      if (i != lastTriedStatue && IsWithin(*camera, *Targets[i], TargetRadius[i])) Photograph(i);
    }
  }

  void Photograph(int statue) {
    lastTriedStatue = statue;
    Play(FlashOverlay);
    flashTimer = FlashSeconds;
    isCameraFlashInPlace = true;
    isSuccess = statue == RightStatue;
  }

  void EndFlash() {
    isCameraFlashInPlace = false;
    if (isSuccess) {
      Play(Statues.at(RightStatue));
      ReportSuccess();
    } else {
      ReportFailure();
    }
  }
};
REGISTER(Level390CellManager)

/// Naming a suspect never counts: the proof is the one cage bar that can be pulled aside.
class Level391CellManager : public BaseCellManager {
  COMPONENT(Level391CellManager, BaseCellManager)
  FIELDS(ShowYourProofText, CageBar, TargetPerson)
  HANDLERS(OnPersonClick, ObjectDragBegin, ObjectDragEnd)

  /// The bar's local x beyond which the cage is open.
  static constexpr float OpenBeyond = 120;

  Ref<Node> ShowYourProofText, CageBar, TargetPerson;
  bool isBarDragged = false, isFinalized = false;

  void OnPersonClick() { Play(ShowYourProofText); }
  void ObjectDragBegin() { isBarDragged = true; }
  void ObjectDragEnd() { isBarDragged = false; }

  void OnUpdate() override {
    if (!FirstTime(isFinalized, isBarDragged && CageBar->LocalPosition().x > OpenBeyond)) return;
    Play(TargetPerson);
    ReportSuccess();
  }
};
REGISTER(Level391CellManager)

/// None of the suspects on the buttons did it; the culprit hides in the scene.
class Level392CellManager : public BaseCellManager {
  COMPONENT(Level392CellManager, BaseCellManager)
  FIELDS(ShowYourProofText, Target)
  HANDLERS(OnTargetClick, OnButtonClick)

  Ref<Node> ShowYourProofText, Target;

  void OnTargetClick() {
    Play(Target);
    ReportSuccess();
  }

  void OnButtonClick() { Play(ShowYourProofText); }
};
REGISTER(Level392CellManager)

/// The hidden lady is the proof, and the right option brings all the ladies out.
class Level393CellManager : public BaseCellManager {
  COMPONENT(Level393CellManager, BaseCellManager)
  FIELDS(TargetLady, ShowYourProofText, AllLadies)
  HANDLERS(OnOptionButtonClick, OnTargetClicked)

  Ref<Node> TargetLady, ShowYourProofText;
  std::vector<Ref<Node>> AllLadies;
  bool IsProofVisible = false, IsFinalized = false;

  void OnTargetClicked() {
    if (!std::exchange(IsProofVisible, true)) PlayFirstEntry(TargetLady);
  }

  void OnOptionButtonClick(int index) {
    if (IsFinalized) return;
    IsFinalized = AnswerWithProof(*this, IsProofVisible, ShowYourProofText, index, {.right = 1, .count = 3});
    if (!IsFinalized) return;
    for (const Ref<Node>& lady : AllLadies) lady->SetActive(true);
    for (const Ref<TransitionSet>& set : AllTransitionsOf(Owner())) Play(set);
  }
};
REGISTER(Level393CellManager)

/// Every target has to be uncovered before an option counts.
class Level394CellManager : public BaseCellManager {
  COMPONENT(Level394CellManager, BaseCellManager)
  FIELDS(ShowYourProofText, Targets)
  HANDLERS(OnOptionButtonClick, OnTargetClicked)

  Ref<Node> ShowYourProofText;
  std::vector<Ref<Node>> Targets;
  std::vector<bool> IsProofVisible;
  bool IsFinalized = false;

  void OnCreate() override { IsProofVisible.assign(Targets.size(), false); }

  void OnTargetClicked(int index) {
    if (IsProofVisible.at(index)) return;
    PlayFirstEntry(Targets[index]);
    IsProofVisible[index] = true;
  }

  void OnOptionButtonClick(int index) {
    if (IsFinalized) return;
    IsFinalized =
        AnswerWithProof(*this, AllFound(IsProofVisible), ShowYourProofText, index, {.right = 0, .count = 3});
  }
};
REGISTER(Level394CellManager)

}  // namespace mindloft
