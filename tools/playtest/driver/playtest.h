#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "playtest/driver/offscreen.h"
#include "playtest/driver/scripted_host.h"

namespace mindloft {

class Node;

/// A step that could not be made.
struct StepError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The game on a scripted host, played with nothing but what a player has. docs/playtest.md lists the steps.
class Playtest {
 public:
  explicit Playtest(const PlaytestOptions& options = {}) : host(options), fps(options.fps) {}

  ScriptedHost host;
  int fps;
  /// Called after every frame.
  std::function<void()> afterFrame;

  /// Starts the game and runs its first frame; a game that was running ends as if it had been killed. With no
  /// `scene`, the scene starts empty.
  void Launch(std::string scene = "Init");
  /// Pauses the game, ends it, and launches it again on the same data.
  void Relaunch();

  void Frame();
  void Frames(int count);
  /// How many frames come nearest to that time; one at least.
  int FramesIn(float seconds) const;
  void Wait(float seconds) { Frames(FramesIn(seconds)); }
  /// Runs frames until `done` holds; false when it still does not after `seconds`.
  bool WaitUntil(const std::function<bool()>& done, float seconds = 10);

  /// Plays steps, one a line. Throws a `StepError` at the first that cannot be made.
  void Play(std::string_view script);

  /// Puts a finger down, or moves it, for the next frame. `position` is in screen pixels, y up.
  void Touch(int finger, Vec2 position);
  void Lift(int finger);
  void LiftAll();
  /// Lifts every finger and holds the device upright, for the next frame.
  void LetGo();
  /// Where each finger that is down rests.
  const std::map<int, Vec2>& Fingers() const { return m_fingers; }
  /// Goes to the background for that long, and comes back.
  void Pause(float seconds);

  /// The active object that a step means by a name or path, or empty.
  Ref<Node> Find(std::string_view path) const;
  /// Where a place is, in screen pixels, y up. Throws a `StepError` when there is no such place.
  Vec2 Locate(std::string_view place) const;
  /// Whether the object is active, on the screen and not covered.
  bool CanTouch(std::string_view path) const;
  /// Waits briefly while the object is still popping up or flying in.
  void LetSettle(std::string_view path);

  /// Draws the screen at that width.
  Screenshot Shoot(int width = 540);

 private:
  std::string m_scene;
  std::map<int, Vec2> m_fingers;
};

}  // namespace mindloft
