/*
 * Small functions from which level classes put their rules together. They work on the level's own
 * counters, stepSize and questionStepSize, and start waiting routines on the level itself. The
 * lookups turn a missing node into an empty reference, so that callers can pass on optional fields
 * as they are.
 */
#include "mechanics/moves.h"

#include <charconv>

#include "engine/audio/audio_source.h"
#include "engine/input/drag.h"
#include "engine/input/gestures.h"
#include "engine/physics/physics_2d.h"

namespace mindloft {
namespace {

// The level is held by reference across both waits, so it has to outlive them; RunFinale starts
// the routine on that same level.
Routine C_FinalTransition(BaseCellManager& level, float startSeconds, Ref<TransitionSet> payOff,
                          float endSeconds) {
  co_await Seconds(startSeconds);
  Play(payOff);
  co_await Seconds(endSeconds);
  level.ReportSuccess();
}

}  // namespace

void LogContact(const Contact& contact) {
  // Both entries are read without a look at the size, so a caller has to make sure that there are
  // two.
  Log::Info("Player: " + contact[0]->Name() + " Target: " + contact[1]->Name());
}

bool CountStep(BaseCellManager& level) {
  if (HasStepsLeft(level)) ++level.stepSize;
  // With three steps, the calls return false, false, true, and true from then on, as the count
  // stays at 3.
  return level.stepSize == level.questionStepSize;
}

void RunFinale(BaseCellManager& level, float startSeconds, Ref<TransitionSet> payOff, float endSeconds) {
  level.Run(C_FinalTransition(level, startSeconds, payOff, endSeconds));
}

void SucceedAfter(BaseCellManager& level, float seconds) {
  level.After(seconds, [&level] { level.ReportSuccess(); });
}

Ref<TransitionSet> TransitionsOf(Ref<Node> node) { return node ? node->Get<TransitionSet>() : nullptr; }

std::vector<Ref<TransitionSet>> AllTransitionsOf(const Node& node) {
  std::vector<Ref<TransitionSet>> sets;
  for (const auto& component : node.Components()) {
    if (auto* set = dynamic_cast<TransitionSet*>(component.get())) sets.push_back(set);
  }
  return sets;
}

Ref<TransitionSet> TransitionsUnder(Ref<Node> node) { return node ? node->GetInChildren<TransitionSet>() : nullptr; }

void PlayFirstInChildren(Ref<Node> node) { Play(TransitionsUnder(node)); }

void Play(Ref<AudioSource> source) {
  if (source) source->Play();
}

void LockPiece(Node& piece) {
  piece.Remove<Rigidbody2D>();
  piece.Remove<Collider2D>();
  piece.Remove<Drag>();
}

void LockDrop(Node& piece, Ref<AudioSource> sound) {
  Play(sound);
  LockPiece(piece);
  PlayFirstInChildren(piece);
}

bool CountOwnDrop(BaseCellManager& level, const Contact& contact) {
  // Turns away calls after the last step, for which CountStep would return true again.
  if (!HasStepsLeft(level)) return false;
  // A contact of any other size locks and plays nothing, but still counts as a step.
  if (contact.size() == 2) {
    LockPiece(*contact[0]);
    Play(contact[0]);
  }
  return CountStep(level);
}

void PlayFinaleWhenAllIn(const BaseCellManager& level, Ref<Node> finale) {
  if (!HasStepsLeft(level)) Play(finale);
}

void FollowScale(const Node& shield, std::initializer_list<Ref<Node>> props) {
  for (const Ref<Node>& prop : props) prop->SetLocalScale(shield.LocalScale());
}

void FreezePinch(Node& shield) { shield.Remove<PinchScale>(); }

std::optional<int> TypedNumber(const std::vector<std::string>& values) {
  if (values.size() != 1) return {};
  constexpr std::string_view space = " \t\r\n";
  std::string_view text = values[0];
  // For a blank entry the search finds nothing and returns the largest size; the minimum cuts that
  // to the whole text, leaving it empty.
  text.remove_prefix(std::min(text.find_first_not_of(space), text.size()));
  // On empty text the search returns npos, and adding 1 wraps it to 0, so the text stays empty and
  // the parse fails.
  text = text.substr(0, text.find_last_not_of(space) + 1);
  // from_chars accepts a minus but no plus. The plus in "+-5" is kept, so that it fails instead of
  // being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end test refuses "12a", which parses as 12 and stops at the letter; a number too large for
  // an int sets the error.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace mindloft
