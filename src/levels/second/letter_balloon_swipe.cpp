// A case whose proofs come in a fixed order, a balloon's finale, and a swipe with one right way.

#include "engine/core/routine.h"
#include "mechanics/detectors/swipe_listener.h"
#include "mechanics/drops.h"

namespace mindloft {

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
