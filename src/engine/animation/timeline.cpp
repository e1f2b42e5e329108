/*
 * Plays steps laid out on a time axis, advanced once a frame by a coroutine that runs for the
 * owner. `Add`, `Join` and `Pause` lay out the tracks; `Advance` then turns the clock into a time
 * within the current pass, `PlayPassTo` begins the due tracks in order of start, and
 * `UpdateRunning` hands eased progress to the running ones. A per-run registry of weak pointers
 * lets one timeline end or drop the tracks of another.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace mindloft {
namespace {

/// Keeps rounding from putting a step off by a frame.
constexpr double Tolerance = 1e-5;

std::vector<std::weak_ptr<Timeline>>& Registry() { return PerRun<std::vector<std::weak_ptr<Timeline>>>(); }

// Returns strong pointers, so that a timeline outlives the caller's loop even if `Kill` cancels
// the routine that holds it. The purge comes first because making a `shared_ptr` from an expired
// `weak_ptr` throws.
std::vector<std::shared_ptr<Timeline>> LiveTimelines() {
  std::erase_if(Registry(), [](const auto& timeline) { return timeline.expired(); });
  return {Registry().begin(), Registry().end()};
}

}  // namespace

std::weak_ptr<Timeline> Timeline::Run(Ref<Object> owner) {
  if (!owner) return {};
  const auto timeline = std::make_shared<Timeline>();
  timeline->m_owner = owner;
  timeline->m_gameStart = Time::Now();
  timeline->m_realStart = Time::UnscaledNow();
  timeline->m_routine = RunRoutine(owner, Play(timeline));
  std::erase_if(Registry(), [](const auto& other) { return other.expired(); });
  Registry().push_back(timeline);
  return timeline;
}

Routine Timeline::Play(std::shared_ptr<Timeline> timeline) {
  while (!timeline->m_over) {
    co_await NextFrame();
    timeline->Advance();
  }
}

void Timeline::DropTweens(const Node& node, unsigned properties) {
  for (const auto& timeline : LiveTimelines()) {
    for (Track& track : timeline->m_tracks) {
      if (track.node.Get() == &node && track.properties & properties) track.state = Track::State::Dropped;
    }
  }
}

void Timeline::KillOwnedBy(const Object& owner) {
  for (const auto& timeline : LiveTimelines()) {
    if (timeline->m_owner.Get() == &owner) timeline->Kill();
  }
}

void Timeline::Add(Step step) {
  step.seconds = std::max(step.seconds, 0.f);
  m_length = std::max(m_length, m_cursor + step.seconds);
  // The cursor stays put, so steps added in a row start together until `Join`. After steps of 2 s
  // and 1 s the length is 2; `Join` and then `Pause(0.5)` start the next step at 2.5.
  m_tracks.push_back({std::move(step), m_cursor});
}

void Timeline::Pause(float seconds) {
  m_cursor = std::max(m_cursor + seconds, 0.f);
  m_length = std::max(m_length, m_cursor);
}

void Timeline::Kill() {
  m_over = true;
  m_routine.Cancel();
}

void Timeline::Advance() {
  const double elapsed =
      Tolerance + (realTime ? Time::UnscaledNow() - m_realStart : Time::Now() - m_gameStart);
  while (IsPlaying()) {
    // With a length of 2 and 5 s elapsed, pass 2 stands at 1 s. A frame that covers several passes
    // plays each to its end in turn.
    const double time = elapsed - static_cast<double>(m_length) * m_pass;
    PlayPassTo(static_cast<float>(std::min(time, m_length + Tolerance)));
    if (time < m_length || !IsPlaying()) return;

    ++m_pass;
    // A timeline without length ends after one pass, even when set to repeat forever, since this
    // loop would never catch up with the clock.
    if (m_length == 0 || (passes != Animation::Forever && m_pass >= passes)) {
      m_over = true;
      if (onComplete) onComplete();
      return;
    }
    for (Track& track : m_tracks) {
      if (track.state == Track::State::Ended) track.state = Track::State::Waiting;
    }
  }
}

float Timeline::StartOf(const Track& track) const {
  // A reversed pass mirrors the layout: in a length of 3, a track from 0 to 1 starts at 2.
  return IsReversed() ? m_length - (track.start + track.seconds) : track.start;
}

void Timeline::PlayPassTo(float time) {
  while (IsPlaying()) {
    Track* next = nullptr;
    for (Track& track : m_tracks) {
      const bool isDue = track.state == Track::State::Waiting && StartOf(track) <= time;
      if (isDue && (!next || StartOf(track) < StartOf(*next))) next = &track;
    }
    // Running tracks are first brought to the moment the next one starts, so that it begins from
    // the values they leave there. Their updates may drop it, hence the second look at its state.
    UpdateRunning(next ? StartOf(*next) : time);
    if (!next || !IsPlaying()) return;
    if (next->state == Track::State::Waiting) Begin(*next);
  }
}

void Timeline::Begin(Track& track) {
  if (track.node && track.properties) {
    for (const auto& timeline : LiveTimelines()) {
      for (Track& older : timeline->m_tracks) {
        if (older.state == Track::State::Running && older.node == track.node &&
            older.properties & track.properties) {
          // Ended rather than dropped, so a repeating timeline plays it again in its next pass.
          older.state = Track::State::Ended;
        }
      }
    }
  }
  track.state = Track::State::Running;
  if (!track.update) track.update = track.begin();
}

void Timeline::UpdateRunning(float time) {
  const bool reusesUpdates = passes != 1 && loopType != LoopType::Replay;
  // Counting by index, with tracks in a deque, keeps `track` valid if an update adds steps.
  for (size_t i = 0; i < m_tracks.size() && IsPlaying(); ++i) {
    Track& track = m_tracks[i];
    if (track.state == Track::State::Running) {
      const float age = time - StartOf(track);
      // The comparison also catches steps of no duration before the division.
      const float t = age + Tolerance >= track.seconds ? 1 : age / track.seconds;
      if (t == 1) track.state = Track::State::Ended;
      const float earlierPasses = loopType == LoopType::Incremental ? static_cast<float>(m_pass) : 0;
      if (track.update) track.update(earlierPasses + Eased(track.ease, IsReversed() ? 1 - t : t));
    }
    // An update may hold a flourish, which has to go with it.
    if (track.state == Track::State::Dropped || (track.state != Track::State::Running && !reusesUpdates)) {
      track.update = nullptr;
    }
  }
}

}  // namespace mindloft
