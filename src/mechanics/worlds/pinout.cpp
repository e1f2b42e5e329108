/*
 * Asks for the device to be held face up or face down, while a finger dents a deformable wall. The
 * cell manager picks the pose once and hands it to every controller in its world, so that the
 * question and the check agree. Touches go from table units through world space into the wall's
 * own space before they dent it.
 */
#include "mechanics/worlds/pinout.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/localization/localization.h"
#include "engine/localization/localized_text.h"
#include "engine/ui/label.h"
#include "mechanics/detectors/gyro_utility.h"
#include "mechanics/worlds/scene_props.h"

namespace mindloft {

using enum DeviceOrientation;

REGISTER(GyroTestController)

void GyroTestController::OnUpdate() {
  timer -= Time::Delta();
  // A repeating countdown: each time it runs out, the world is reset and a new `RefillSeconds`
  // begins.
  if (timer < 0) {
    Reset();
    timer = RefillSeconds;
  }
  const bool isFlat = targetOrientation == FaceUp || targetOrientation == FaceDown;
  if (isFlat && GyroUtility::IsHeld(targetOrientation, 0)) OnTargetHeld();
}

REGISTER(PinoutGameController)

void PinoutGameController::OnStart() {
  deformController = deformableWall->Get<DeformablePlane>();
  TablePosition = {40, 0};
}

void PinoutGameController::OnFingerDown(Vec2 fingerPosition) {
  Super::OnFingerDown(fingerPosition);
  Log::Info(fmt::format("({:.1f}, {:.1f})", TranslatedTouchPosition.x, TranslatedTouchPosition.y));
  DentWall();
}

void PinoutGameController::OnFingerDrag(Vec2 fingerPosition) {
  Super::OnFingerDrag(fingerPosition);
  // Spaces the dents along a drag by comparing the touch with the place of the last dent made
  // while dragging.
  if (glm::distance(TranslatedTouchPosition, lastDrawLocation) <= minDrawDistance) return;
  DentWall();
  lastDrawLocation = TranslatedTouchPosition;
}

void PinoutGameController::DentWall() {
  const Vec3 touch = Owner().ToWorld(Vec3(TranslatedTouchPosition, 0));
  // The depth is dropped after the conversion, so the dent is centred on the wall's own plane z =
  // 0.
  deformController->DeformPlane(Vec3(Vec2(deformableWall->ToLocal(touch)), 0), 0);
}

REGISTER(PinoutCellManager)

void PinoutCellManager::OnCreate() {
  Super::OnCreate();
  targetOrientation = Random::Shared().Range(0, 2) == 0 ? FaceUp : FaceDown;
  for (const Ref<GyroTestController>& controller : worldInstance->GetAllInChildren<GyroTestController>())
    controller->targetOrientation = targetOrientation;
}

void PinoutCellManager::OnStart() {
  Super::OnStart();
  // The question is joined from two translations here, so the label's own localizer has to go, and
  // language changes are followed by hand.
  questionText->Owner().Remove<LocalizedText>();
  Localization::LanguageChanged().Add(this, &Self::ShowQuestion);
  ShowQuestion();
}

void PinoutCellManager::ShowQuestion() {
  // The orientation's name completes the key, so each pose needs its own translation.
  const std::string pose = Localization::Translate(fmt::format("GyroTest{}", NameOf(targetOrientation)), "");
  questionText->SetText(Localization::Translate("GyroTest") + pose);
}

}  // namespace mindloft
