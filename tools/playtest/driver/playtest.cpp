/*
 * Runs the game frame by frame and sends it touches. The waits come down to `Frame`, which moves
 * the clock, the game and the device on by the same step, so time in a playtest depends on `fps`
 * and not on the machine. `m_fingers` records which fingers are down, and from it `Touch` and
 * `Lift` work out which event to send.
 */
#include "playtest/driver/playtest.h"

#include "playtest/driver/place.h"

namespace mindloft {

void Playtest::Launch(std::string scene) {
  m_scene = scene;
  // Dropped without an end event, because the game that they were touching is gone.
  m_fingers.clear();
  host.Launch(std::move(scene));
  Frame();
}

void Playtest::Relaunch() {
  // Lets the game go through its move to the background before the launch ends it.
  if (host.IsRunning()) host.SetInBackground(true);
  Launch(m_scene);
}

void Playtest::Frame() {
  // The clock moves first, so the game sees the new time within the frame; the hook runs last, on
  // a finished frame.
  host.PassTime(std::chrono::duration<double>(1.0 / fps));
  host.Running().Frame(1.f / fps);
  host.Device().Advance(1.f / fps);
  if (afterFrame) afterFrame();
}

void Playtest::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

int Playtest::FramesIn(float seconds) const {
  // At 60 frames a second, 0.5 seconds are 30 frames, and 0.001 seconds round to 0 and are raised
  // to 1.
  return std::max(1, static_cast<int>(std::round(seconds * fps)));
}

bool Playtest::WaitUntil(const std::function<bool()>& done, float seconds) {
  // Checks before the first frame and again after the last, so a condition that already holds
  // costs no frame.
  for (int left = FramesIn(seconds); !done(); --left) {
    if (left == 0) return false;
    Frame();
  }
  return true;
}

void Playtest::Touch(int finger, Vec2 position) {
  // `try_emplace` leaves an existing entry as it is, so `isNew` tells a finger going down from one
  // that moves.
  const auto [rest, isNew] = m_fingers.try_emplace(finger, position);
  if (!isNew && rest->second == position) return;
  rest->second = position;
  host.Running().Send(TouchEvent{finger, isNew ? TouchPhase::Began : TouchPhase::Moved, position});
}

void Playtest::Lift(int finger) {
  const auto lifted = m_fingers.extract(finger);
  if (!lifted) throw StepError("finger " + std::to_string(finger) + " is not down");
  host.Running().Send(TouchEvent{finger, TouchPhase::Ended, lifted.mapped()});
}

void Playtest::LiftAll() {
  while (!m_fingers.empty()) Lift(m_fingers.begin()->first);
}

void Playtest::LetGo() {
  LiftAll();
  host.Device() = {};
}

void Playtest::Pause(float seconds) {
  // The fingers are forgotten without an end event, so the next `Touch` of one begins anew, and a
  // `Lift` before that throws.
  m_fingers.clear();
  host.SetInBackground(true);
  host.PassTime(std::chrono::duration<double>(seconds));
  host.SetInBackground(false);
  Frame();
}

Ref<Node> Playtest::Find(std::string_view path) const { return FindForPlayer(path); }

Vec2 Playtest::Locate(std::string_view place) const { return Place::Parse(place).Position(); }

bool Playtest::CanTouch(std::string_view path) const {
  const Ref<Node> node = Find(path);
  return node && IsTouchable(*node);
}

void Playtest::LetSettle(std::string_view path) {
  constexpr float LookSeconds = 0.05f, CalmPixels = 3;
  constexpr int MaxLooks = 10;
  Place place = Place::Parse(path);
  for (int look = 0; look < MaxLooks; ++look) {
    // Position and radius are compared as one vector, so an object that grows on the spot counts
    // as moving. After 10 looks, about half a second, it gives up without an error.
    const Vec3 before(place.Position(), place.Radius());
    Wait(LookSeconds);
    if (glm::distance(before, Vec3(place.Position(), place.Radius())) < CalmPixels) return;
  }
}

Screenshot Playtest::Shoot(int width) {
  const Vec2 screen = host.ScreenSize();
  // Keeps the shape of the screen: 1080 by 2400 drawn 540 wide is 1200 high.
  const OffscreenTarget target(width, static_cast<int>(std::round(width * screen.y / screen.x)));
  host.Running().Draw(target.Bind());
  return target.Read();
}

}  // namespace mindloft
