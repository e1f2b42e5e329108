#pragma once

// The moves that levels share. A level class is the rule of its trick, told in these.

#include <initializer_list>
#include <optional>

#include "engine/animation/transition_set.h"
#include "play/base_cell_manager.h"

namespace mindloft {

class AudioSource;

/// What a contact listener reports: its own node, then the node it met.
using Contact = std::vector<Ref<Node>>;
/// Writes the names of its two nodes to the log.
void LogContact(const Contact& contact);

inline bool HasStepsLeft(const BaseCellManager& level) { return level.stepSize < level.questionStepSize; }
/// Counts a step while any are left. True at the last one, and again at each call after it.
bool CountStep(BaseCellManager& level);

/// Starts the final routine: waits, plays the pay-off if there is one, waits again and reports success.
void RunFinale(BaseCellManager& level, float startSeconds, Ref<TransitionSet> payOff, float endSeconds);
void SucceedAfter(BaseCellManager& level, float seconds);

/// The node's own set; empty for a missing node.
Ref<TransitionSet> TransitionsOf(Ref<Node> node);
/// All the sets on the node itself, in their order.
std::vector<Ref<TransitionSet>> AllTransitionsOf(const Node& node);
/// The first set on the node or on the active nodes below it; empty where there is none.
Ref<TransitionSet> TransitionsUnder(Ref<Node> node);
/// Starts the first set on the node or on the active nodes below it, if there is one.
void PlayFirstInChildren(Ref<Node> node);
/// Does nothing for a missing source.
void Play(Ref<AudioSource> source);

/// Takes a piece's body, collider and drag away, so that it stays where it is and meets nothing more.
void LockPiece(Node& piece);
/// Locks a dropped piece, and plays the sound and the piece's first transitions.
void LockDrop(Node& piece, Ref<AudioSource> sound = {});
/// While steps are left: locks the piece that reported a contact, plays its own transitions and counts a
/// step. True at the last one only.
bool CountOwnDrop(BaseCellManager& level, const Contact& contact);
/// Plays the finale's transitions once every step has been counted; before that, does nothing.
void PlayFinaleWhenAllIn(const BaseCellManager& level, Ref<Node> finale);

/// For a watcher that acts once: true at the first call in which `crossed` holds, which also sets `done`.
inline bool FirstTime(bool& done, bool crossed) {
  if (done || !crossed) return false;
  return done = true;
}

/// Gives the props the scale of the pinch shield.
void FollowScale(const Node& shield, std::initializer_list<Ref<Node>> props);
/// Keeps the shield at its present size.
void FreezePinch(Node& shield);

/// The whole number in a single entry, which may have a sign and white space around it; otherwise nothing.
std::optional<int> TypedNumber(const std::vector<std::string>& values);

}  // namespace mindloft
