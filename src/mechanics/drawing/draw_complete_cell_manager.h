#pragma once

#include "mechanics/drawing/draw_line_controller.h"
#include "play/base_cell_manager.h"

namespace mindloft {

class AudioSource;
class Image;
class TransitionSet;

enum class DRAW_COMPLETE_MODE {
  None,
  /// Through the targets in their order, from either end, lifting in the last one.
  StartToFinish,
  /// Through the targets in any order, within the limits, and back to where the line began.
  Circular,
  /// The same, ending anywhere.
  CircularStartToFinish,
  /// Any closed loop that lies level with the first target, on a given side of it.
  CircularAndInLineWithTarget
};
ENUM_NAMES(DRAW_COMPLETE_MODE, None, StartToFinish, Circular, CircularStartToFinish,
           CircularAndInLineWithTarget)

enum class DRAW_COMPLETE_STATE {
  None,
  InputStarted,
  InputSuccess,
  InputFailed,
  TargetsCollected,
  SuccessFinal,
  FailureFinal,
  Final,
  Interrupted
};

/// A level that is answered with one line, which a `DrawLineController` on the same node records.
///
/// The node's first transition set plays after every line, and the others only after the good one. That line
/// counts one step, so a longer pay-off takes a `questionStepSize` of 2 and ends by calling `NextStep`.
class DrawCompleteCellManager : public BaseCellManager {
  COMPONENT(DrawCompleteCellManager, BaseCellManager)
  FIELDS(firstSfxSource, LimitCircles, ForbiddenCircles, TargetCircles, DrawCompleteMode, TargetDirection,
         CircleMaxAcceptableDistanceOfStartAndFinish, GiveFailImmediately)

 public:
  /// Each is as wide as its image's node is high.
  using Circles = std::vector<Ref<Image>>;

  Ref<AudioSource> firstSfxSource;
  /// The finger stays within some limit circle and out of every forbidden one.
  Circles LimitCircles, ForbiddenCircles, TargetCircles;
  DRAW_COMPLETE_MODE DrawCompleteMode = DRAW_COMPLETE_MODE::None;
  /// The side of the loop on which the target lies: 'N', 'E', 'S' or 'W', or 'U' for a loop anywhere.
  char TargetDirection = 'U';
  /// In local units.
  float CircleMaxAcceptableDistanceOfStartAndFinish = 180;
  /// A bad line fails without waiting for the finger to lift.
  bool GiveFailImmediately = false;

  DRAW_COMPLETE_STATE CurrentState = DRAW_COMPLETE_STATE::None;
  Ref<DrawLineController> DrawLineControllerComponent;
  std::vector<Ref<TransitionSet>> MethodTransitions;

  /// Suspends drawing while a popup is open, and starts afresh after it.
  void PopupActiveActions(bool isPopupActive);
  bool CheckForLimits(bool aCheckLastPositionIfThereIsNoInput) const;
  /// Whether that target may be collected now.
  bool CheckFoundTargetIndex(int aTargetIndex) const;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 protected:
  // One of these runs in each frame, by `CurrentState`.
  virtual void UpdateCycleNoneState();
  virtual void UpdateCycleInputStartedState();
  virtual void UpdateCycleTargetsCollectedState();
  virtual void UpdateCycleInputSuccessState();
  virtual void UpdateCycleInputFailedState();

 private:
  /// The first of the circles that holds the finger, or -1.
  int FindCircle(const Circles& circles, const std::vector<float>& radii, bool orLastKnown) const;
  bool IsInTarget(int index) const;
  bool HasLeftLimits() const;
  bool MayStartHere() const;
  void JudgeLoop();
  void Judge(bool isGood);

  std::vector<float> LimitCircleRadius, ForbiddenCircleRadius, TargetCircleRadius;
  /// On the screen.
  Vec2 StartingPoint{0};
  /// The collected target that the finger is still in, or -1.
  int CurrentTargetIndex = -1;
  std::vector<int> CompletedTargetIndexList;
  /// Seconds until the verdict is reported.
  float UpdateTimer = 0;
};

}  // namespace mindloft
