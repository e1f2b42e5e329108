/*
 * Reads named animation states from data and plays one at a time as an animation chain. Triggers
 * wait in a single slot, where a newer one replaces the older, until the next update passes the
 * waiting one to Play. Entering a state kills the previous chain, so two states never drive the
 * nodes together.
 */
#include "engine/animation/animator.h"

#include <algorithm>

namespace mindloft {

void Read(const Data& data, AnimatorStates& states, Binder& binder) {
  states.clear();
  for (const auto& [name, value] : data.Entries()) {
    AnimatorState state;
    // Without a "steps" entry the value itself is read as the steps, so a plain state needs no
    // wrapper.
    if (value.Has("steps")) {
      Read(value, state, binder);
    } else {
      Read(value, state.steps, binder);
    }
    // Looks in the data rather than in the states read so far, so a state can name one that comes
    // later.
    if (!state.next.empty() && !data.Has(state.next)) value.Fail("there is no state '" + state.next + "'");
    state.name = name;
    states.push_back(std::move(state));
  }
}

REGISTER(Animator)

void Animator::Play(std::string state) {
  m_trigger.clear();
  if (IsRunning()) Enter(std::move(state));
}

void Animator::SetTrigger(std::string name) { m_trigger = std::move(name); }

void Animator::ResetTrigger(std::string name) {
  if (m_trigger == name) m_trigger.clear();
}

void Animator::SetBool(std::string name, bool value) {
  if (value == GetBool(name)) return;
  if (value) {
    SetTrigger(std::move(name));
  } else if (m_state == name) {
    // Turning off the flag of the playing state leads back to the initial one; otherwise only a
    // waiting trigger is withdrawn.
    Enter(initial);
  } else {
    ResetTrigger(std::move(name));
  }
}

void Animator::OnUpdate() {
  if (!m_trigger.empty()) Play(m_trigger);
}

void Animator::Enter(std::string name) {
  m_animation.Kill();
  m_state.clear();
  // An empty name just stops what was playing.
  if (name.empty()) return;
  const auto state = std::ranges::find(states, name, &AnimatorState::name);
  if (state == states.end()) return Log::Fault(Describe() + " has no state '" + name + "'");

  m_state = std::move(name);
  m_animation = state->steps.AddTo(Animate(*this));
  if (state->loop) m_animation.Loop(Animation::Forever, LoopType::Replay);
  if (!state->next.empty())
    m_animation.OnComplete([this, next = state->next] {
      // A trigger set during the animation wins over the follower. The follower is itself only a
      // trigger, so it is entered at an update and not inside this chain's completion.
      if (m_trigger.empty()) SetTrigger(next);
    });
  m_animation.Start();
}

}  // namespace mindloft
