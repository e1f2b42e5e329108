#pragma once

#include "engine/animation/steps.h"
#include "engine/scene/component.h"

namespace mindloft {

/// As a field: a list of steps, which is one entry, or a list of such lists.
struct TransitionEntries : std::vector<Steps> {};
void Read(const Data& data, TransitionEntries& entries, Binder& binder);

/// A node's authored transitions. They play on an inactive node too. Playing an entry again does not stop
/// its earlier run, whose calls still come, unless it loops.
class TransitionSet : public Component {
  COMPONENT(TransitionSet, Component)
  FIELDS(entries, playOnEnable, loop, realTime)
  HANDLERS(Play, PlayEntry, Stop)

 public:
  TransitionEntries entries;
  /// With either of these it also stops when it is disabled.
  bool playOnEnable = false, loop = false;
  bool realTime = false;

  int EntryCount() const { return static_cast<int>(entries.size()); }
  /// Starts all entries together.
  void Play();
  /// Throws for a bad index.
  void PlayEntry(int index);
  void Stop();
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct EntryRun {
    int index;
    Animation animation;
  };
  std::vector<EntryRun> m_runs;
};

// Each of these does nothing when there is no such set.
void Play(Ref<TransitionSet> set);
void Play(Ref<Node> node);
/// Every set on the node and on the active nodes below it.
void PlayInChildren(Ref<Node> node);

}  // namespace mindloft
