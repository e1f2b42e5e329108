#pragma once

#include <string>
#include <vector>

#include "engine/animation/steps.h"
#include "engine/scene/component.h"

namespace mindloft {

struct AnimatorState {
  RECORD(AnimatorState)
  FIELDS(steps, loop, next)

  std::string name;
  Steps steps;
  bool loop = false;
  /// The state that follows its end; optional.
  std::string next;
};

/// As a field: a map from each state's name to its steps, or to `{steps, loop, next}`.
struct AnimatorStates : std::vector<AnimatorState> {};
void Read(const Data& data, AnimatorStates& states, Binder& binder);

/// Plays one of its states at a time, while it is enabled. A trigger or a flag leads to the state of its
/// name; one that names no state is a fault.
class Animator : public Component {
  COMPONENT(Animator, Component)
  FIELDS(states, initial)
  HANDLERS(Play, SetTrigger, ResetTrigger, SetBool)

 public:
  AnimatorStates states;
  /// The state that it enters whenever it is enabled; optional.
  std::string initial;

  /// Empty while it is in none.
  const std::string& State() const { return m_state; }
  /// Enters a state at once, from its start.
  void Play(std::string state);
  /// Enters that state at its next update, unless the trigger is reset first.
  void SetTrigger(std::string name);
  void ResetTrigger(std::string name);
  /// True enters that state; false leaves it for the initial one.
  void SetBool(std::string name, bool value);
  bool GetBool(const std::string& name) const { return m_state == name || m_trigger == name; }

  void OnEnable() override { Enter(initial); }
  void OnUpdate() override;
  void OnDisable() override { Enter({}); }

 private:
  void Enter(std::string name);

  std::string m_state, m_trigger;
  Animation m_animation;
};

}  // namespace mindloft
