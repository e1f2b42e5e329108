// Levels that answer a pinch, or the way the device is held and moved.

#include <array>

#include "engine/input/pointer.h"
#include "mechanics/detectors/pose_watch.h"
#include "mechanics/detectors/shake_listener.h"
#include "mechanics/field_rules.h"
#include "mechanics/moves.h"

namespace mindloft {
namespace {

/// The scale below which a key fits its lock and a flame goes out.
constexpr double PinchedSmall = 0.4;

}  // namespace

/// Something changes colour when the device is turned upside down.
class Level14CellManager : public PoseWatchCellManager {
  COMPONENT(Level14CellManager, PoseWatchCellManager)
  FIELDS(transition)

  /// Ends by calling `NextStep`.
  Ref<TransitionSet> transition;
  bool deviceUpsideDown = false;

  void OnUpdate() override {
    if (FirstPose(deviceUpsideDown, {DeviceOrientation::PortraitUpsideDown}, 0)) Play(transition);
  }
};
REGISTER(Level14CellManager)

/// The wallet, and what is wrapped round it, follow a pinch until they have been squeezed enough.
class Level101CellManager : public BaseCellManager {
  COMPONENT(Level101CellManager, BaseCellManager)
  FIELDS(shield, shieldRotate, wallet, finalTransitions)

  static constexpr float SqueezedEnough = 0.8f;

  Ref<Node> shield, shieldRotate, wallet;
  /// Ends by calling `NextStep`.
  Ref<TransitionSet> finalTransitions;
  bool solvedBool = false;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(FieldRules::PinchCanReach(*shield, SqueezedEnough), "shield", "its pinch cannot squeeze it enough");
  }

  void OnUpdate() override {
    if (solvedBool) return;
    FollowScale(*shield, {wallet, shieldRotate});
    if (!FirstTime(solvedBool, shield->LocalScale().x < SqueezedEnough)) return;
    FreezePinch(*shield);
    Play(finalTransitions);
  }
};
REGISTER(Level101CellManager)

/// A small spread of the fingers sets the cloud growing.
class Level118CellManager : public BaseCellManager {
  COMPONENT(Level118CellManager, BaseCellManager)
  FIELDS(shield, cloud, scaleTransitions)

  static constexpr float GrownEnough = 1.1f;

  Ref<Node> shield, cloud;
  /// Ends by calling `NextStep`.
  Ref<TransitionSet> scaleTransitions;
  bool solvedBool = false;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(FieldRules::PinchCanReach(*shield, GrownEnough, true), "shield", "its pinch cannot spread it enough");
  }

  void OnUpdate() override {
    if (!FirstTime(solvedBool, shield->LocalScale().x > GrownEnough)) return;
    FollowScale(*shield, {cloud});
    Play(scaleTransitions);
  }
};
REGISTER(Level118CellManager)

/// Shaking works once every ingredient is in.
class Level267CellManager : public BaseCellManager {
  COMPONENT(Level267CellManager, BaseCellManager)
  FIELDS(finalTransitionObjects)
  HANDLERS(Success)

  /// Each shake starts its transitions, which end by calling `Success`.
  Ref<Node> finalTransitionObjects;

  void NextStepWithInteraction(const Contact& objects) override { CountOwnDrop(*this, objects); }
  void NextStep() override { PlayFinaleWhenAllIn(*this, finalTransitionObjects); }
  void Success() { ReportSuccess(); }
};
REGISTER(Level267CellManager)

/// Reports every shake, so that those which come too early use nothing up.
class Level267ShakeListener : public ShakeListener {
  COMPONENT(Level267ShakeListener, ShakeListener)

 public:
  Level267ShakeListener() { shakeCount = -1; }
};
REGISTER(Level267ShakeListener)

/// The key follows a pinch until it is small enough for the lock.
class Level274CellManager : public BaseCellManager {
  COMPONENT(Level274CellManager, BaseCellManager)
  FIELDS(shield, keyImage, transitionss, finalTransitionWaitTime)

  Ref<Node> shield, keyImage, transitionss;
  float finalTransitionWaitTime = 0;
  bool solvedBool = false;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(FieldRules::PinchCanReach(*shield, PinchedSmall), "shield", "its pinch cannot make the key small enough");
  }

  void OnStart() override {
    BaseCellManager::OnStart();
    keyImage->Add<Selectable>()->deselectOnUp = true;
  }

  void OnUpdate() override {
    FollowScale(*shield, {keyImage});
    if (!FirstTime(solvedBool, shield->LocalScale().x < PinchedSmall)) return;
    FreezePinch(*shield);
    if (!TransitionsOf(transitionss)) return;
    Play(transitionss);
    NextStep();
  }

  void NextStep() override {
    if (CountStep(*this)) SucceedAfter(*this, finalTransitionWaitTime);
  }
};
REGISTER(Level274CellManager)

/// Three things are pinched away, in any order.
class Level275CellManager : public BaseCellManager {
  COMPONENT(Level275CellManager, BaseCellManager)
  FIELDS(shield, transitionss)
  HANDLERS(GameWin)

  /// Three of each. A shield's transitions end by calling `NextStep`.
  std::vector<Ref<Node>> shield, transitionss;
  std::array<bool, 3> solvedBool{};

  void CheckFields(const FieldCheck& check) const override {
    check.Require(FieldRules::AllOfLength(solvedBool.size(), shield, transitionss), "shield",
                  "needs three, and a transitionss for each");
    check.Require(std::ranges::all_of(shield, [](const Ref<Node>& flame) { return FieldRules::PinchCanReach(*flame, PinchedSmall); }),
                  "shield", "a pinch cannot put each of them out");
  }

  void OnUpdate() override {
    for (size_t i = 0; i < solvedBool.size(); ++i) {
      if (!FirstTime(solvedBool[i], shield.at(i)->LocalScale().x < PinchedSmall)) continue;
      FreezePinch(*shield[i]);
      Play(transitionss.at(i));
    }
  }

  void NextStep() override {
    if (CountStep(*this)) GameWin();
  }
  void GameWin() { ReportSuccess(); }
};
REGISTER(Level275CellManager)

}  // namespace mindloft
