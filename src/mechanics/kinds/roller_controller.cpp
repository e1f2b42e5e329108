/*
 * Moves a roller along road segments with coroutines that advance once a frame, and uses
 * currentRollerState as the gate between them. A roll needs InPosition, which a finished move
 * sets; the next move needs None or RollEnding. Travel does the moving for both kinds of approach,
 * and keeps currentAngle as the angle from which the next turn starts.
 */
#include "mechanics/kinds/roller_controller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"

namespace mindloft {

REGISTER(RollerController)

void RollerController::OnStart() {
  width = Owner().Size().x;
  height = Owner().Size().y;
}

void RollerController::TakePosition(const SegmentProperties& currentRoadProperties, float duration) {
  // RollEnding is set while the roll routine is still running, so the next move may begin before
  // that routine has finished.
  if (currentRollerState != RollerState::None && currentRollerState != RollerState::RollEnding) return;
  Run(MoveToNextSegment(currentRoadProperties.startPoint, currentRoadProperties.angle, duration));
}

void RollerController::FakeTakePosition(const SegmentProperties& startRoadProperties, float duration) {
  if (currentRollerState != RollerState::None) return;
  Run(TakePositionAndGoBack(startRoadProperties.startPoint, startRoadProperties.angle, duration));
}

void RollerController::Roll(const SegmentProperties& currentRoadProperties, float duration) {
  if (currentRollerState == RollerState::InPosition) Run(RollCoroutine(currentRoadProperties, duration));
}

Routine RollerController::MoveToNextSegment(Vec2 target, float targetAngle, float duration) {
  co_await Travel(target, targetAngle, duration, isRotated);
  currentRollerState = RollerState::InPosition;
}

Routine RollerController::TakePositionAndGoBack(Vec2 target, float targetAngle, float duration) {
  const Vec2 home = Owner().LocalPosition();
  // Saved now because Travel overwrites currentAngle with the angle it goes to.
  const float homeAngle = currentAngle;
  co_await Travel(target, targetAngle, duration, true);
  // Travel leaves the state at MovingToNextPosition, so neither a move nor a roll is accepted
  // during this pause.
  co_await Seconds(0.5f);
  co_await Travel(home, homeAngle, duration, true);
  currentRollerState = RollerState::InPosition;
}

Routine RollerController::Travel(Vec2 target, float targetAngle, float duration, bool turns) {
  currentRollerState = RollerState::MovingToNextPosition;
  const Vec2 from = Owner().LocalPosition();
  const auto place = [&](float progress) {
    Owner().SetLocalPosition(Lerp(from, target, progress));
    // currentAngle stays at its starting value until the loop is over, so each frame blends from
    // the same angle: from 0 to 90, half way gives 45.
    if (turns) Owner().SetAngle(Lerp(currentAngle, targetAngle, progress));
  };
  for (float time = 0; time < duration;) {
    time += Time::Delta();
    place(std::min(time / duration, 1.f));
    co_await NextFrame();
  }
  // With a duration of 0 the loop is skipped, and this alone puts the roller on its target.
  place(1);
  currentAngle = targetAngle;
}

// The segment is taken by value because the routine runs on after Roll has returned, when the
// caller's segment may be gone.
Routine RollerController::RollCoroutine(SegmentProperties currentSegment, float duration) {
  currentRollerState = RollerState::Rolling;
  StartPlayingAudio();
  const Vec2 start = currentSegment.startPoint, end = currentSegment.endPoint;
  const int axis = currentSegment.direction == 'E' || currentSegment.direction == 'W' ? 0 : 1;
  // The roller's size along the road. One that turns has its height along the road in either
  // direction; one that does not shows its width when it travels sideways.
  const float extent = axis == 0 && !isRotated ? width : height;
  const float rollTime = currentSegment.scale * duration;
  bool ended = false;
  for (float time = 0; time < rollTime;) {
    time += Time::Delta();
    // A long frame must not carry the roller past the end, where it would never be seen to arrive.
    if (!ended) Owner().SetLocalPosition(Lerp(start, end, std::min(time / rollTime, 1.f)));
    const float gap = end[axis] - Owner().LocalPosition()[axis];
    // The position is that of the roller's middle, so its front arrives half an extent early: with
    // an extent of 100, at a gap of 50.
    if (!ended && std::abs(gap) <= extent / 2) {
      ended = true;
      currentRollerState = RollerState::RollEnding;
    }
    // Gap and span have the same sign whichever way the road runs. From 400 to 100 with the roller
    // at 175, -75 / -300 leaves 0.25 of the image.
    currentSegment.segmentImage->fillAmount = std::clamp(gap / (end - start)[axis], 0.f, 1.f);
    co_await NextFrame();
  }
  // The roller stops short of the end by up to half its extent, and the strip of image still
  // filled there is cleared here.
  currentSegment.segmentImage->fillAmount = 0;
  StopPlayingAudio();
}

void RollerController::StartPlayingAudio() {
  if (!audioPlayer) return;
  audioPlayer->SetLoop(true);
  audioPlayer->Play();
}

void RollerController::StopPlayingAudio() {
  if (!audioPlayer) return;
  if (clipEndingTimeInSeconds == 0) return audioPlayer->Stop();
  // Without the loop, the sound plays on from the ending and stops by itself.
  audioPlayer->SetLoop(false);
  audioPlayer->Seek(clipEndingTimeInSeconds);
}

}  // namespace mindloft
