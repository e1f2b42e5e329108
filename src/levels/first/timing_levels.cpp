// Levels whose trick is about time rather than place: when to tap, and when to leave the screen alone.

#include "engine/input/input.h"
#include "mechanics/moves.h"

namespace mindloft {

/// Solved by not touching the screen for eight seconds; any touch starts the count again.
class Level84CellManager : public BaseCellManager {
  COMPONENT(Level84CellManager, BaseCellManager)
  FIELDS(effectedObjects, timer)
  HANDLERS(GameSuccess)

  static constexpr float StillSeconds = 8;

  /// Its transitions play once the time is up; they should end with `GameSuccess`.
  Ref<Node> effectedObjects;
  /// Game seconds of stillness still wanted.
  float timer = StillSeconds;
  bool success = false;

  void OnUpdate() override {
    if (success) return;
    if (!Input::Fingers().empty()) timer = StillSeconds;
    timer -= Time::Delta();
    if (!FirstTime(success, timer < 0)) return;
    Play(effectedObjects);
    Log::Info("SUCCESSSSSSSSSSSSSSSSSS");
  }

  void GameSuccess() { ReportSuccess(); }
};
REGISTER(Level84CellManager)

/// The final input counts only while the scene holds its window open; outside it, the scene shrugs.
class Level85CellManager : public BaseCellManager {
  COMPONENT(Level85CellManager, BaseCellManager)
  FIELDS(finalTranstionStartTime, failTransitions, successTransitions)
  HANDLERS(AcceptFinalInput, RejectFinalInput)

  /// Seconds from the accepted input to the success.
  float finalTranstionStartTime = 3;
  Ref<TransitionSet> failTransitions, successTransitions;
  bool acceptFinish = false, isFinished = false;

  /// Bound to the scene's events that open and close the window.
  void AcceptFinalInput() { acceptFinish = true; }
  void RejectFinalInput() { acceptFinish = false; }

  void NextStep() override {
    if (isFinished) return;
    if (!acceptFinish) return Play(failTransitions);
    isFinished = true;
    Play(successTransitions);
    acceptFinish = false;
    SucceedAfter(*this, finalTranstionStartTime);
  }
};
REGISTER(Level85CellManager)

/// The level ends a while after its input, whatever the input was.
class Level93CellManager : public BaseCellManager {
  COMPONENT(Level93CellManager, BaseCellManager)
  FIELDS(finalTranstionStartTime)
  HANDLERS(BeginTransitions)

  /// Seconds from the input to the success.
  float finalTranstionStartTime = 3;

  void NextStep() override { SucceedAfter(*this, finalTranstionStartTime); }
  /// Bound in the template where the scene wants a handler that leaves the level as it is.
  void BeginTransitions() {}
};
REGISTER(Level93CellManager)

}  // namespace mindloft
