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

}  // namespace mindloft
