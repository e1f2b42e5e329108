#pragma once

#include <functional>
#include <vector>

#include "engine/animation/animation.h"

namespace mindloft {

class AudioClip;

/// A list of steps from a template, with its names bound. Any component can have one as a field.
class Steps {
 public:
  /// Whether `data` is a step or a list of steps, rather than calls or lists.
  static bool AreWritten(const Data& data);

  bool IsEmpty() const { return m_steps.empty(); }
  /// Appends the steps to a chain.
  Animation AddTo(Animation chain) const;
  /// Takes the first steps at once.
  Animation Play(Ref<Object> owner) const { return AddTo(Animate(owner)).Start(); }

 private:
  friend void Read(const Data& data, Steps& steps, Binder& binder);
  std::vector<std::function<void(Animation)>> m_steps;
};

void Read(const Data& data, Steps& steps, Binder& binder);

/// A listener that plays the steps, owned by the binder's node.
EventBase::Call BindSteps(const Data& steps, Binder& binder);

/// Raised by every `sound` step, with its volume. The game decides whether and through what it is heard.
Event<AudioClip, float>& SoundStepReached();

}  // namespace mindloft
