// Levels in which pieces are dropped onto targets, and each class decides what a drop does.

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/field_check.h"
#include "engine/physics/physics_2d.h"
#include "mechanics/drops.h"
#include "mechanics/kinds/input_kinds.h"

namespace mindloft {
namespace {

/// Locks the piece where it landed, notes the meeting in the log and plays the pay-off's own transitions.
void LockAndPlay(const Contact& objects, Ref<Node> payOff) {
  Node &piece = *objects[0], &touched = *objects[1];
  Log::Info("pplayer.name : " + piece.Name() + "   target name : " + touched.Name());
  LockPiece(piece);
  Play(payOff);
}

/// Locks the piece and plays its first child, counts the drop, and plays the finale at the last one.
void LockAndCount(BaseCellManager& level, Node& piece, Ref<Node> finale) {
  LockOnFirstChild(piece);
  if (CountStep(level)) Play(finale);
}

}  // namespace

/// Every drop sounds and plays what is under its piece, and counts nothing itself: the scene counts with
/// `NextStep`. A contact once the count is full starts the finale.
class Level453CellManager : public BaseCellManager {
  COMPONENT(Level453CellManager, BaseCellManager)
  FIELDS(finalTranstionStartTime, finalTranstionEndTime, effectedObject, dropSfxSource)

  float finalTranstionStartTime = 3, finalTranstionEndTime = 3;
  Ref<Node> effectedObject;
  Ref<AudioSource> dropSfxSource;

  void NextStepWithInteraction(const Contact& objects) override {
    if (IsDrop(*this, objects)) {
      Play(dropSfxSource);
      PlayFirstInChildren(objects[0]);
    }
    if (stepSize == questionStepSize)
      RunFinale(*this, finalTranstionStartTime, TransitionsOf(effectedObject), finalTranstionEndTime);
  }
};
REGISTER(Level453CellManager)

/// The first three drops change nothing here; the fourth stays and plays the finale; later ones do nothing.
class Level553CellManager : public BaseCellManager {
  COMPONENT(Level553CellManager, BaseCellManager)
  FIELDS(finalTransition, counter)

  Ref<Node> finalTransition;
  int counter = 0;

  void NextStepWithInteraction(const Contact& objects) override {
    if (!IsDrop(*this, objects) || counter++ != 3) return;
    LockPiece(*objects[0]);
    Play(finalTransition);
  }
};
REGISTER(Level553CellManager)

/// A drop counts, stays and plays its piece's first child; the scene counts the rest with `NextStep`.
class Level554CellManager : public BaseCellManager {
  COMPONENT(Level554CellManager, BaseCellManager)

  void NextStepWithInteraction(const Contact& objects) override {
    if (!IsDrop(*this, objects)) return;
    LockOnFirstChild(*objects[0]);
    ++stepSize;
  }
};
REGISTER(Level554CellManager)

/// A drop counts, stays and plays its piece's first child; the last one also plays the finale.
class Level563CellManager : public BaseCellManager {
  COMPONENT(Level563CellManager, BaseCellManager)
  FIELDS(finalTransition)

  Ref<Node> finalTransition;

  void NextStepWithInteraction(const Contact& objects) override {
    if (IsDrop(*this, objects)) LockAndCount(*this, *objects[0], finalTransition);
  }
};
REGISTER(Level563CellManager)

/// As 563, and the piece's animation stops where it landed.
class Level570CellManager : public BaseCellManager {
  COMPONENT(Level570CellManager, BaseCellManager)
  FIELDS(finalTransition)

  Ref<Node> finalTransition;

  void NextStepWithInteraction(const Contact& objects) override {
    if (!IsDrop(*this, objects)) return;
    objects[0]->Remove<Animator>();
    LockAndCount(*this, *objects[0], finalTransition);
  }
};
REGISTER(Level570CellManager)

/// Nothing is locked or counted: every drop plays its piece's first child again.
class Level564CellManager : public BaseCellManager {
  COMPONENT(Level564CellManager, BaseCellManager)

  void NextStepWithInteraction(const Contact& objects) override {
    if (IsDrop(*this, objects)) PlayChild(objects[0]);
  }
};
REGISTER(Level564CellManager)

/// A piece that lands stays there and plays its first child's transitions; the scene ends the level.
class Level565CellManager : public BaseCellManager {
  COMPONENT(Level565CellManager, BaseCellManager)

  void NextStepWithInteraction(const Contact& objects) override {
    if (IsDrop(*this, objects)) LockOnFirstChild(*objects[0]);
  }
};
REGISTER(Level565CellManager)

/// The same rule as 565's, for a scene of its own.
class Level566CellManager : public BaseCellManager {
  COMPONENT(Level566CellManager, BaseCellManager)

  void NextStepWithInteraction(const Contact& objects) override {
    if (IsDrop(*this, objects)) LockOnFirstChild(*objects[0]);
  }
};
REGISTER(Level566CellManager)

/// Nothing is locked: every drop plays the scene of what it touched, and the scene may show one ticket.
class Level602CellManager : public BaseCellManager {
  COMPONENT(Level602CellManager, BaseCellManager)
  FIELDS(ticketList)
  HANDLERS(ActiveteTicket)

  std::vector<Ref<Node>> ticketList;

  void NextStepWithInteraction(const Contact& objects) override {
    if (IsDrop(*this, objects)) PlayFirstInChildren(objects[1]);
  }
  /// Shows the ticket at `index` alone; an index outside the list hides them all.
  void ActiveteTicket(int index) {
    for (int i = 0; i < static_cast<int>(ticketList.size()); ++i) ticketList[i]->SetActive(i == index);
  }
};
REGISTER(Level602CellManager)

/// Every drop plays the same scene, whatever was dropped where; the scene calls `Success`.
class Level621CellManager : public BaseCellManager {
  COMPONENT(Level621CellManager, BaseCellManager)
  FIELDS(transitions)
  HANDLERS(Success)

  Ref<Node> transitions;

  void NextStepWithInteraction(const Contact& objects) override {
    if (IsDrop(*this, objects)) PlayFirstInChildren(transitions);
  }
  void Success() { ReportSuccess(); }
};
REGISTER(Level621CellManager)

/// Every report counts while steps are left, whatever it holds; once all are in, each one plays the finale.
class Level634CellManager : public BaseCellManager {
  COMPONENT(Level634CellManager, BaseCellManager)
  FIELDS(finalTransition)
  HANDLERS(GameWin)

  Ref<Node> finalTransition;

  void NextStepWithInteraction(const Contact& /*objects*/) override {
    if (CountStep(*this)) Play(finalTransition);
  }
  void GameWin() { ReportSuccess(); }
};
REGISTER(Level634CellManager)

/// Every report while steps are left counts, and a drop plays what is under its piece. The second count plays
/// a scene of its own, and the last the finale.
class Level607CellManager : public BaseCellManager {
  COMPONENT(Level607CellManager, BaseCellManager)
  FIELDS(finalTranstionStartTime, finalTranstionEndTime, effectedObject, dropSfxSource, finalTransition)
  HANDLERS(Success)

  float finalTranstionStartTime = 3, finalTranstionEndTime = 3;
  Ref<Node> effectedObject;
  Ref<AudioSource> dropSfxSource;
  Ref<TransitionSet> finalTransition;
  bool finalTransitionPlayed = false;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(questionStepSize >= 2, "questionStepSize",
                  "needs two drops at least for its second-drop scene");
  }
  void NextStepWithInteraction(const Contact& objects) override {
    if (HasStepsLeft(*this)) {
      if (objects.size() == 2) {
        Play(dropSfxSource);
        PlayFirstInChildren(objects[0]);
      }
      ++stepSize;
    }
    if (stepSize == questionStepSize)
      RunFinale(*this, finalTranstionStartTime, TransitionsOf(effectedObject), finalTranstionEndTime);
  }

  // Two reports in one frame may take the count past 2, and the scene still plays.
  void OnUpdate() override {
    if (FirstTimeReached(finalTransitionPlayed, stepSize, 2)) Play(finalTransition);
  }

  void Success() { ReportSuccess(); }
};
REGISTER(Level607CellManager)

/// A drop onto a target as usual; from the second drop on, the pot plays a scene of its own.
class Level669CellManager : public DragTargetCollisionCellManager {
  COMPONENT(Level669CellManager, DragTargetCollisionCellManager)
  FIELDS(transition)

  Ref<TransitionSet> transition;
  bool acidDropped = false;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(questionStepSize >= 2, "questionStepSize",
                  "needs two drops at least for its second-drop scene");
  }

  // Two drops in one frame may take the count past 2, and the scene still plays.
  void OnUpdate() override {
    if (FirstTimeReached(acidDropped, stepSize, 2)) Play(transition);
  }
};
REGISTER(Level669CellManager)

/// Every report counts while steps are left; a drop locks what the piece met and plays every scene of the
/// list. `OpenBigLamp` puts the piece back where it started.
class Level821CellManager : public BaseCellManager {
  COMPONENT(Level821CellManager, BaseCellManager)
  FIELDS(dragPlayer, lightOffTransitions)
  HANDLERS(OpenBigLamp)

  Ref<Node> dragPlayer;
  std::vector<Ref<TransitionSet>> lightOffTransitions;
  Vec2 defaultPos{0};

  void OnStart() override {
    BaseCellManager::OnStart();
    defaultPos = Vec2(dragPlayer->Position());
  }
  void NextStepWithInteraction(const Contact& objects) override {
    if (!HasStepsLeft(*this)) return;
    if (objects.size() == 2) {
      LockPiece(*objects[1]);
      for (const Ref<TransitionSet>& set : lightOffTransitions) Play(set);
    }
    ++stepSize;
  }
  void OpenBigLamp() { dragPlayer->SetPosition(Vec3(defaultPos, 0)); }
};
REGISTER(Level821CellManager)

/// A drop onto a target as usual; from the second drop on, a scene of its own plays once.
class Level813CellManager : public DragTargetCollisionCellManager {
  COMPONENT(Level813CellManager, DragTargetCollisionCellManager)
  FIELDS(finalTransition)

  Ref<TransitionSet> finalTransition;
  bool solved = false;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(questionStepSize >= 2, "questionStepSize",
                  "needs two drops at least for its second-drop scene");
  }

  // Two drops in one frame may take the count past 2, and the scene still plays.
  void OnUpdate() override {
    if (FirstTimeReached(solved, stepSize, 2)) Play(finalTransition);
  }
};
REGISTER(Level813CellManager)

/// A drop onto a target as usual; from the second drop on, one more place takes drops.
class Level828CellManager : public DragTargetCollisionCellManager {
  COMPONENT(Level828CellManager, DragTargetCollisionCellManager)
  FIELDS(balconyCollider)

  Ref<Collider2D> balconyCollider;
  bool balconyActive = false;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(questionStepSize >= 3, "questionStepSize",
                  "needs a drop after the second, which opens the balcony");
  }

  // Two drops in one frame may take the count past 2, and the place still opens.
  void OnUpdate() override {
    if (FirstTimeReached(balconyActive, stepSize, 2) && balconyCollider) balconyCollider->SetEnabled(true);
  }
};
REGISTER(Level828CellManager)

/// A piece that reaches its target stays there and plays the finale, which calls `GameWin`.
class Level632CellManager : public BaseCellManager {
  COMPONENT(Level632CellManager, BaseCellManager)
  FIELDS(finalTransition)
  HANDLERS(GameWin)

  Ref<Node> finalTransition;

  void NextStepWithInteraction(const Contact& objects) override {
    if (IsDrop(*this, objects)) LockAndPlay(objects, finalTransition);
  }
  void GameWin() { ReportSuccess(); }
};
REGISTER(Level632CellManager)

/// The key that reaches its lock stays in it and plays the key's scene, which calls `GameWin`.
class Level633CellManager : public BaseCellManager {
  COMPONENT(Level633CellManager, BaseCellManager)
  FIELDS(keyTransition)
  HANDLERS(GameWin)

  Ref<Node> keyTransition;

  void NextStepWithInteraction(const Contact& objects) override {
    if (IsDrop(*this, objects)) LockAndPlay(objects, keyTransition);
  }
  void GameWin() { ReportSuccess(); }
};
REGISTER(Level633CellManager)

}  // namespace mindloft
