/*
 * Judges one drawn line frame by frame: `OnUpdate` runs the step that `CurrentState` selects, and
 * the steps read the finger through the `DrawLineController`. A line goes from None through
 * InputStarted and TargetsCollected, and can be failed at each of them; `Judge` picks the good or
 * the bad branch. Both branches play transitions, wait on the shared `UpdateTimer` and then
 * report: the bad one returns to None for another try, the good one ends in Final. A popup cuts in
 * through `PopupActiveActions`. Circle radii are measured once, in `OnStart`, and matched to their
 * circles by index.
 */
#include "mechanics/drawing/draw_complete_cell_manager.h"

#include <algorithm>

#include "app/settings.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "mechanics/moves.h"

namespace mindloft {
namespace {

using Mode = DRAW_COMPLETE_MODE;
using State = DRAW_COMPLETE_STATE;

constexpr float VerdictSeconds = 0.6f;

std::vector<float> RadiiOf(const DrawCompleteCellManager::Circles& circles) {
  std::vector<float> radii;
  // Half the height is the radius: a node 120 high gives 60. These are local units, the same that
  // `GetScreenDistance` answers in.
  for (const Ref<Image>& circle : circles) radii.push_back(circle->Owner().Size().y / 2);
  return radii;
}

bool HasLimits(Mode mode) { return mode == Mode::Circular || mode == Mode::CircularStartToFinish; }

}  // namespace

REGISTER(DrawCompleteCellManager)

void DrawCompleteCellManager::OnCreate() {
  DrawLineControllerComponent = Get<DrawLineController>();
  MethodTransitions = AllTransitionsOf(Owner());
}

void DrawCompleteCellManager::OnEnable() {
  Settings::PopupActiveEvent().Add(this, &DrawCompleteCellManager::PopupActiveActions);
}

void DrawCompleteCellManager::OnDisable() { Settings::PopupActiveEvent().Remove(this); }

void DrawCompleteCellManager::OnStart() {
  Super::OnStart();
  Play(firstSfxSource);
  LimitCircleRadius = RadiiOf(LimitCircles);
  ForbiddenCircleRadius = RadiiOf(ForbiddenCircles);
  TargetCircleRadius = RadiiOf(TargetCircles);
}

void DrawCompleteCellManager::PopupActiveActions(bool isPopupActive) {
  // An answered level stays answered: without this check, closing a popup would turn drawing back
  // on and let a second line begin.
  if (CurrentState == State::Final) return;
  DrawLineControllerComponent->SetEnabled(!isPopupActive);
  CurrentState = isPopupActive ? State::Interrupted : State::None;
}

void DrawCompleteCellManager::OnUpdate() {
  switch (CurrentState) {
    case State::None:
      return UpdateCycleNoneState();
    case State::InputStarted:
      return UpdateCycleInputStartedState();
    case State::TargetsCollected:
      return UpdateCycleTargetsCollectedState();
    case State::InputSuccess:
      return UpdateCycleInputSuccessState();
    case State::InputFailed:
      return UpdateCycleInputFailedState();
    case State::SuccessFinal:
      if ((UpdateTimer -= Time::Delta()) > 0) return;
      NextStep();
      DrawLineControllerComponent->SetEnabled(false);
      CurrentState = State::Final;
      return;
    case State::FailureFinal:
      if ((UpdateTimer -= Time::Delta()) > 0) return;
      ReportFailure();
      // Turning drawing on again also clears the bad line, so the next try starts empty.
      DrawLineControllerComponent->SetEnabled(true);
      CurrentState = State::None;
      return;
    case State::Final:
    case State::Interrupted:
      return;
  }
}

void DrawCompleteCellManager::UpdateCycleNoneState() {
  if (!DrawLineControllerComponent->IsInputOn()) return;
  // A touch in a wrong place is judged a bad line at once; in mode None that is any touch.
  if (!MayStartHere()) return Judge(false);
  StartingPoint = DrawLineControllerComponent->CurrentFinger()->position;
  CurrentTargetIndex = -1;
  CompletedTargetIndexList.clear();
  CurrentState = State::InputStarted;
}

void DrawCompleteCellManager::UpdateCycleInputStartedState() {
  // This mode collects no targets; its loop can only be judged whole, after the finger lifts.
  if (DrawCompleteMode == Mode::CircularAndInLineWithTarget) {
    CurrentState = State::TargetsCollected;
    return;
  }
  if (!DrawLineControllerComponent->IsInputOn() || HasLeftLimits()) return Judge(false);
  // While the finger stays in a collected target nothing is searched, since the same circle would
  // be found again and fail as a repeat.
  if (CurrentTargetIndex >= 0) {
    if (!IsInTarget(CurrentTargetIndex)) CurrentTargetIndex = -1;
    return;
  }
  const int found = FindCircle(TargetCircles, TargetCircleRadius, false);
  if (found < 0) return;
  if (!CheckFoundTargetIndex(found)) return Judge(false);
  CurrentTargetIndex = found;
  CompletedTargetIndexList.push_back(found);
  if (CompletedTargetIndexList.size() == TargetCircles.size()) CurrentState = State::TargetsCollected;
}

void DrawCompleteCellManager::UpdateCycleTargetsCollectedState() {
  if (DrawLineControllerComponent->IsInputOn()) {
    const bool slidOut = DrawCompleteMode == Mode::StartToFinish && !IsInTarget(CurrentTargetIndex);
    if (slidOut || HasLeftLimits()) Judge(false);
  } else if (DrawCompleteMode == Mode::CircularAndInLineWithTarget) {
    JudgeLoop();
  } else {
    // The finger is up by now, so its last known position stands in for it; without that the
    // distance would be infinite and no Circular line could pass.
    Judge(DrawCompleteMode != Mode::Circular ||
          DrawLineControllerComponent->IsInsideTarget(StartingPoint, TargetCircleRadius.at(0), true));
  }
}

void DrawCompleteCellManager::UpdateCycleInputSuccessState() {
  for (const Ref<TransitionSet>& set : MethodTransitions) Play(set);
  UpdateTimer = VerdictSeconds;
  CurrentState = State::SuccessFinal;
}

void DrawCompleteCellManager::UpdateCycleInputFailedState() {
  if (!GiveFailImmediately && DrawLineControllerComponent->IsInputOn()) return;
  if (!MethodTransitions.empty()) Play(MethodTransitions.front());
  UpdateTimer = VerdictSeconds;
  CurrentState = State::FailureFinal;
}

// With no limit circles the first search gives -1, so a mode with limits needs at least one.
bool DrawCompleteCellManager::CheckForLimits(bool aCheckLastPositionIfThereIsNoInput) const {
  return FindCircle(LimitCircles, LimitCircleRadius, aCheckLastPositionIfThereIsNoInput) >= 0 &&
         FindCircle(ForbiddenCircles, ForbiddenCircleRadius, aCheckLastPositionIfThereIsNoInput) < 0;
}

bool DrawCompleteCellManager::CheckFoundTargetIndex(int aTargetIndex) const {
  const std::vector<int>& done = CompletedTargetIndexList;
  if (std::ranges::count(done, aTargetIndex) > 0) return false;
  if (DrawCompleteMode != Mode::StartToFinish) return HasLimits(DrawCompleteMode);
  if (done.empty()) return aTargetIndex == 0 || aTargetIndex == std::ssize(TargetCircles) - 1;
  // The first target collected sets the direction. With three targets, a line begun in 2 has 2 at
  // the front, so after 2 only 1 is accepted, and then 0.
  return aTargetIndex == done.back() + (done.front() == 0 ? 1 : -1);
}

int DrawCompleteCellManager::FindCircle(const Circles& circles, const std::vector<float>& radii,
                                        bool orLastKnown) const {
  for (int i = 0; i < std::ssize(circles); ++i) {
    const Vec2 center = circles[i]->Owner().Position();
    if (DrawLineControllerComponent->IsInsideTarget(center, radii.at(i), orLastKnown)) return i;
  }
  return -1;
}

bool DrawCompleteCellManager::IsInTarget(int index) const {
  return DrawLineControllerComponent->IsInsideTarget(TargetCircles.at(index)->Owner().Position(),
                                                     TargetCircleRadius.at(index), false);
}

bool DrawCompleteCellManager::HasLeftLimits() const {
  return HasLimits(DrawCompleteMode) && !CheckForLimits(false);
}

bool DrawCompleteCellManager::MayStartHere() const {
  if (DrawCompleteMode != Mode::StartToFinish) return DrawCompleteMode != Mode::None && !HasLeftLimits();
  const int last = static_cast<int>(TargetCircles.size()) - 1;
  return last >= 0 && (IsInTarget(0) || IsInTarget(last));
}

void DrawCompleteCellManager::JudgeLoop() {
  const DrawLineController& line = *DrawLineControllerComponent;
  if (!line.IsLineFormsCircle(CircleMaxAcceptableDistanceOfStartAndFinish)) return Judge(false);
  if (TargetDirection == 'U') return Judge(true);
  if (TargetCircles.empty()) return Judge(false);

  const Vec2 target = line.AdjustScreenPosition(TargetCircles[0]->Owner().Position());
  // Both positions are in local units here, because the line's points are. With a target at (300,
  // 20), a centre at (100, 50) and a radius of 40, `way` is (200, -30), which passes for 'E' and
  // fails for the other three sides.
  const Vec2 way = target - line.GetCenterOfPoints();
  const float radius = TargetCircleRadius.at(0);
  if (TargetDirection == 'E') Judge(way.x > 0 && std::abs(way.y) < radius);
  if (TargetDirection == 'W') Judge(way.x < 0 && std::abs(way.y) < radius);
  if (TargetDirection == 'N') Judge(way.y > 0 && std::abs(way.x) < radius);
  if (TargetDirection == 'S') Judge(way.y < 0 && std::abs(way.x) < radius);
}

// Only sets the state; the transitions start in a later frame, from the step for that state.
void DrawCompleteCellManager::Judge(bool isGood) {
  if (!isGood) CurrentTargetIndex = -1;
  CurrentState = isGood ? State::InputSuccess : State::InputFailed;
}

}  // namespace mindloft
