#pragma once

#include <vector>

#include "app/mono_singleton.h"

namespace mindloft {

/// Shows the guides that lie over a level, one at a time.
class MyGuidManager : public MonoSingleton<MyGuidManager> {
  COMPONENT(MyGuidManager, MonoSingleton<MyGuidManager>)
  FIELDS(levelGuid)
  HANDLERS(Hide)

 public:
  /// Indices of the guides: level 1's stroke, and level 7's pointer to the hint button.
  static constexpr int StrokeGuide = 0, HintGuide = 1;

  /// The hint guide first gives the player time to try alone; any other shows at once.
  void Display(int guide);
  void ShowGuid();
  void Hide();

 private:
  std::vector<Ref<Node>> levelGuid;
  int index = 0;
  bool isShow = false;
  RoutineHandle m_delay;
};

}  // namespace mindloft
