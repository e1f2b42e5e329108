// Levels that are solved by holding the device a certain way: upside down, on a side or face down.

#include "engine/input/drag.h"
#include "mechanics/detectors/pose_watch.h"
#include "mechanics/moves.h"

namespace mindloft {

using Pose = DeviceOrientation;

/// Upside down reveals the answer, once the scene has said it is ready to be turned.
class Level443CellManager : public PoseWatchCellManager {
  COMPONENT(Level443CellManager, PoseWatchCellManager)
  FIELDS(transition)
  HANDLERS(ReadyToRotate)

 public:
  void ReadyToRotate() { readyToRotate = true; }

 private:
  Ref<TransitionSet> transition;
  bool readyToRotate = false, rolled = false;

  void OnStart() override {
    PoseWatchCellManager::OnStart();
    readyToRotate = true;
  }
  void OnUpdate() override {
    if (readyToRotate) WatchPose(rolled, Pose::PortraitUpsideDown, 0, transition);
  }
};
REGISTER(Level443CellManager)

/// Upside down, from whatever way it was first held.
class Level625CellManager : public PoseWatchCellManager {
  COMPONENT(Level625CellManager, PoseWatchCellManager)
  FIELDS(transition)

  Ref<TransitionSet> transition;
  bool rolled = false;

  void OnUpdate() override { WatchPose(rolled, Pose::PortraitUpsideDown, 0, transition); }
};
REGISTER(Level625CellManager)

class Level626CellManager : public Level625CellManager {
  COMPONENT(Level626CellManager, Level625CellManager)
};
REGISTER(Level626CellManager)

/// Plays `finalTransitions` the first time the device is held in the pose that the level chooses.
class FinalPoseCellManager : public BaseCellManager {
  COMPONENT(FinalPoseCellManager, BaseCellManager)
  FIELDS(finalTransitions)

 protected:
  Pose pose = Pose::Unknown;
  float sensitivity = 0;

 private:
  Ref<TransitionSet> finalTransitions;
  bool rolled = false;

  void OnUpdate() override { WatchPose(rolled, pose, sensitivity, finalTransitions); }
};
REGISTER(FinalPoseCellManager)

/// Held on its right side, and rather squarely.
class Level636CellManager : public FinalPoseCellManager {
  COMPONENT(Level636CellManager, FinalPoseCellManager)

 public:
  Level636CellManager() { pose = Pose::LandscapeRight, sensitivity = 0.7f; }
};
REGISTER(Level636CellManager)

/// Upside down, somewhat loosely.
class Level649CellManager : public FinalPoseCellManager {
  COMPONENT(Level649CellManager, FinalPoseCellManager)

 public:
  Level649CellManager() { pose = Pose::PortraitUpsideDown, sensitivity = 0.5f; }
};
REGISTER(Level649CellManager)

class Level713CellManager : public Level649CellManager {
  COMPONENT(Level713CellManager, Level649CellManager)
};
REGISTER(Level713CellManager)

/// Face down, somewhat loosely.
class Level665CellManager : public FinalPoseCellManager {
  COMPONENT(Level665CellManager, FinalPoseCellManager)

 public:
  Level665CellManager() { pose = Pose::FaceDown, sensitivity = 0.5f; }
};
REGISTER(Level665CellManager)

/// One side, then the other, in either order; each side plays its own part on the way.
class Level651CellManager : public PoseWatchCellManager {
  COMPONENT(Level651CellManager, PoseWatchCellManager)
  FIELDS(leftTransition, rightTransition, finalTransition)

  Ref<TransitionSet> leftTransition, rightTransition, finalTransition;
  bool rolledLeft = false, rolledRight = false, final = false;

  void OnUpdate() override {
    WatchPose(rolledLeft, Pose::LandscapeLeft, 0, leftTransition);
    WatchPose(rolledRight, Pose::LandscapeRight, 0, rightTransition);
    if (FirstTime(final, rolledLeft && rolledRight)) Play(finalTransition);
  }
};
REGISTER(Level651CellManager)

/// Either side will do.
class Level741CellManager : public PoseWatchCellManager {
  COMPONENT(Level741CellManager, PoseWatchCellManager)
  FIELDS(finalTransition)

  Ref<TransitionSet> finalTransition;
  bool final = false;

  void OnUpdate() override {
    if (FirstPose(final, {Pose::LandscapeLeft, Pose::LandscapeRight}, 0)) Play(finalTransition);
  }
};
REGISTER(Level741CellManager)

class Level814CellManager : public Level625CellManager {
  COMPONENT(Level814CellManager, Level625CellManager)
};
REGISTER(Level814CellManager)

/// The left side, and only the left.
class Level833CellManager : public PoseWatchCellManager {
  COMPONENT(Level833CellManager, PoseWatchCellManager)
  FIELDS(finalTransition)

  Ref<TransitionSet> finalTransition;
  bool final = false;

  void OnUpdate() override { WatchPose(final, Pose::LandscapeLeft, 0, finalTransition); }
};
REGISTER(Level833CellManager)

/// The thief keeps its lead on the dragged police car and gets away past `maxX`, which fails and starts the
/// chase over; turning the device onto its right side ends the chase for good.
class Level805CellManager : public PoseWatchCellManager {
  COMPONENT(Level805CellManager, PoseWatchCellManager)
  FIELDS(transition, police, thief, maxX)

  Ref<TransitionSet> transition;
  /// Both are placed by their anchored positions; the police car is dragged.
  Ref<Node> police, thief;
  float maxX = 0;
  bool rolled = false;
  Vec2 policeStartPos{0}, thiefStartPos{0}, newPos{0};
  float offset = 0, tempPosX = 0;

  void OnStart() override {
    PoseWatchCellManager::OnStart();
    policeStartPos = police->AnchoredPosition();
    thiefStartPos = thief->AnchoredPosition();
    newPos = thiefStartPos;
    offset = thiefStartPos.x - policeStartPos.x;
  }

  void OnUpdate() override {
    if (rolled) return;
    if (WatchPose(rolled, Pose::LandscapeRight, 0, transition)) return;
    const float policeX = police->AnchoredPosition().x;
    if (policeX > tempPosX && policeX > thief->AnchoredPosition().x - offset) {
      newPos.x = policeX + offset;
      if (newPos.x > thiefStartPos.x) {
        thief->SetAnchoredPosition(newPos);
        if (newPos.x > maxX) Reset();
      }
    }
    tempPosX = police->AnchoredPosition().x;
  }

  void Reset() {
    Failure();
    if (const Ref<Drag> drag = police->Get<Drag>()) drag->LetGo();
    police->SetAnchoredPosition(policeStartPos);
    thief->SetAnchoredPosition(thiefStartPos);
    offset = thiefStartPos.x - policeStartPos.x;
  }
};
REGISTER(Level805CellManager)

}  // namespace mindloft
