/*
 * Plays authored lists of steps as animations and keeps a record of the runs. `PlayEntry` builds
 * an animation from one entry, and `Stop` and `IsPlaying` work on the recorded runs. Finished runs
 * stay in the record until the next `PlayEntry` clears them out.
 */
#include "engine/animation/transition_set.h"

#include <algorithm>

namespace mindloft {

void Read(const Data& data, TransitionEntries& entries, Binder& binder) {
  entries.clear();
  // A plain list of steps is wrapped as the only entry, so the loop below handles both forms.
  const std::vector<Data> written = Steps::AreWritten(data) ? std::vector{data} : data.Items();
  for (const Data& entry : written) entries.push_back(ReadAs<Steps>(entry, binder));
}

REGISTER(TransitionSet)

void TransitionSet::Play() {
  for (int index = 0; index < EntryCount(); ++index) PlayEntry(index);
}

void TransitionSet::PlayEntry(int index) {
  if (index < 0 || index >= EntryCount()) {
    throw std::out_of_range(Describe() + " has no entry " + std::to_string(index));
  }
  std::erase_if(m_runs, [&](const EntryRun& run) {
    // A looping run never finishes by itself, so replaying its entry would pile up endless runs.
    if (loop && run.index == index) run.animation.Kill();
    return !run.animation.IsPlaying();
  });
  Animation animation = entries[index].AddTo(Animate(*this).RealTime(realTime));
  if (loop) animation.Loop(Animation::Forever, LoopType::Replay);
  m_runs.push_back({index, animation});
  animation.Start();
}

void TransitionSet::Stop() {
  // The record is emptied before the first `Kill`, so anything that calls back into this set
  // cannot disturb the loop.
  for (const EntryRun& run : std::exchange(m_runs, {})) run.animation.Kill();
}

bool TransitionSet::IsPlaying() const {
  return std::ranges::any_of(m_runs, [](const EntryRun& run) { return run.animation.IsPlaying(); });
}

void TransitionSet::OnEnable() {
  if (playOnEnable) Play();
}

void TransitionSet::OnDisable() {
  if (playOnEnable || loop) Stop();
}

void Play(Ref<TransitionSet> set) {
  if (set) set->Play();
}

void Play(Ref<Node> node) {
  if (node) Play(node->Get<TransitionSet>());
}

void PlayInChildren(Ref<Node> node) {
  if (!node) return;
  for (const Ref<TransitionSet>& set : node->GetAllInChildren<TransitionSet>()) Play(set);
}

}  // namespace mindloft
