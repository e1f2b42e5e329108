#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "play/question.h"

namespace mindloft {

/// The base of every level's logic; it sits on the root of the level's template.
///
/// A level is destroyed as soon as the player leaves it, and its routines end with it. Whatever it borrowed
/// from outside (a piece of the HUD, the tap threshold, a world) it gives back in `OnDestroy`.
class BaseCellManager : public Component {
  COMPONENT(BaseCellManager, Component)
  FIELDS(questionStepSize, stepSize, onSolved, onFailed)
  HANDLERS(NextStep, NextStepWithInteraction, NextStepWithValues, Failure, PlaySoundFX, ReportSuccess,
           ReportFailure)

 public:
  /// How many steps solve the level.
  int questionStepSize = 1;
  /// How many are done.
  int stepSize = 0;
  /// Valid from `OnStart` on.
  Question question;
  /// True for the silent copy that is photographed for sharing. It should borrow nothing.
  bool isPhotoCopy = false;
  bool IsThaiFontEnabled = false;
  /// The scene's own reply, raised as the success or failure mark appears.
  Event<> onSolved, onFailed;

  /// Counts a step, and reports success at the last one and at each one after it.
  virtual void NextStep();
  /// A contact: the listener's own node, then the node it met.
  virtual void NextStepWithInteraction(const std::vector<Ref<Node>>& /*gos*/) {}
  /// What the player typed into an answer widget.
  virtual void NextStepWithValues(const std::vector<std::string>& /*values*/) {}
  /// Forgets the steps done, and reports a failure.
  virtual void Failure();
  /// Plays the effect of that name on the game's shared effect player.
  virtual void PlaySoundFX(const std::string& soundFx, bool loop);

  /// Ends the level as solved. It counts once, and only while this is the level being played.
  void ReportSuccess();
  /// Shows the failure mark, if this is the level being played. The level goes on with its steps as they are.
  void ReportFailure();

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 protected:
  /// Mutes or unmutes the level's audio sources.
  void SoundFxActions(bool enabled);
  /// Lays out the level's translated texts for the current language.
  void CheckLanguage();
};

}  // namespace mindloft
