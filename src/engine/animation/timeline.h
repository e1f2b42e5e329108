#pragma once

#include <deque>

#include "engine/animation/animation.h"

namespace mindloft {

/// The steps behind an `Animation`, and the clock that plays them. They are taken in the order of their
/// times, however much of them one frame covers.
class Timeline {
 public:
  struct Step {
    /// Empty for a step that concerns no node.
    Ref<Node> node;
    unsigned properties = 0;
    float seconds = 0;
    Ease ease = Ease::Linear;
    /// Returns nothing when the step is done at once.
    std::function<Animation::Update()> begin;
  };

  /// Makes a timeline, which belongs to a routine of `owner`.
  static std::weak_ptr<Timeline> Run(Ref<Object> owner);
  static void DropTweens(const Node& node, unsigned properties);
  static void KillOwnedBy(const Object& owner);

  void Add(Step step);
  void Join() { m_cursor = m_length; }
  /// Moves the start of the next steps; a negative time takes back an earlier pause.
  void Pause(float seconds);

  /// Brings everything up to the present time.
  void Advance();
  bool IsPlaying() const { return !m_over && m_routine.IsRunning(); }
  void Kill();

  int passes = 1;
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  std::function<void()> onComplete;

 private:
  struct Track : Step {
    enum class State { Waiting, Running, Ended, Dropped };

    float start = 0;
    State state = State::Waiting;
    Animation::Update update;
  };

  static Routine Play(std::shared_ptr<Timeline> timeline);
  bool IsReversed() const { return loopType == LoopType::Yoyo && m_pass % 2 == 1; }
  float StartOf(const Track& track) const;
  void PlayPassTo(float time);
  void Begin(Track& track);
  void UpdateRunning(float time);

  Ref<Object> m_owner;
  RoutineHandle m_routine;
  std::deque<Track> m_tracks;
  float m_cursor = 0, m_length = 0;
  double m_gameStart = 0, m_realStart = 0;
  int m_pass = 0;
  bool m_over = false;
};

}  // namespace mindloft
