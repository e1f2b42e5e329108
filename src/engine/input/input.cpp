/*
 * Turns the host's events into fingers that change by one phase per frame, and reports them to
 * listeners and pointer handlers. ProcessInput drops the fingers whose end has been shown, takes
 * in the new events, advances the fingers and then reports them. A Touch keeps what the host has
 * said of a finger, and its Pointer presses, hovers and drags nodes for it. All this is kept in
 * one InputState per run, which the functions of `Input` read.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <optional>

#include "engine/frame_steps.h"
#include "engine/input/hit_test.h"

namespace mindloft {
namespace {

/// The pixels that a finger goes before it drags the node that it pressed.
constexpr float DragThreshold = 8;

template <class Call>
void Tell(Ref<Node> node, Call call) {
  // A closed window's nodes hear nothing, not even the end of a hover.
  if (!node || ClosedWindowAround(*node)) return;
  for (const Ref<PointerHandler>& handler : PointerHandlersOf(*node)) {
    // Asked again here, since the call to an earlier handler may have stopped or destroyed this
    // one.
    if (handler && handler->IsRunning()) Guarded([&] { call(*handler); });
  }
}

/// What one finger does to the nodes that take touches.
class Pointer {
 public:
  bool IsClaimed() const { return m_claimed; }

  void Begin(const Finger& finger) {
    // A listener of `FingerDown`, such as a two-finger gesture, may have claimed the finger
    // already; then nothing is pressed.
    if (m_claimed || !finger.startNode) return;
    Hover(finger, finger.startNode);
    Tell(finger.startNode, [&](PointerHandler& handler) {
      // Noted before the call, so a handler that claims the finger in OnPointerDown still gets its
      // OnPointerUp.
      m_pressed.push_back(handler);
      handler.OnPointerDown(finger);
    });
    // The nearest handler that takes drags wins, from the start node upwards. It is only chosen
    // here; the drag begins in MoveDragged.
    for (Ref<Node> node = finger.startNode; node && !m_dragged && !m_claimed; node = node->Parent()) {
      Tell(node, [&](PointerHandler& handler) {
        if (!m_dragged && handler.TakesDrags()) m_dragged = handler;
      });
    }
  }

  void Move(const Finger& finger) {
    if (m_claimed) return;
    if (m_dragged && m_dragged->IsRunning()) MoveDragged(finger);
    // A carried node would hide whatever is under it, so the hit test leaves it out, unless it has
    // a `PointerHover`.
    const bool carries = m_dragging && m_dragged && !m_dragged->Get<PointerHover>();
    Hover(finger, HitTestWithout(finger.position, carries ? &m_dragged->Owner() : nullptr));
  }

  void End(const Finger& finger) {
    EndPress(finger, finger.phase == FingerPhase::Ended);
    // Emptied before the call, so that a Claim made in OnDragEnd does not end the drag twice.
    const Ref<PointerHandler> dragged = std::exchange(m_dragged, {});
    if (m_dragging && dragged && dragged->IsRunning()) Guarded([&] { dragged->OnDragEnd(finger); });
    Hover(finger, {});
  }

  void Claim(const Finger& finger) {
    m_claimed = true;
    // Ends the press as not lifted. End then finds nothing pressed, so even a finger that is just
    // ending cannot complete a press.
    EndPress(finger, false);
    End(finger);
  }

 private:
  void MoveDragged(const Finger& finger) {
    // A copy, because a handler may claim the finger and thereby empty `m_dragged`.
    const Ref<PointerHandler> dragged = m_dragged;
    const bool strayed = finger.travel > Input::TapSlop;
    const bool pressedItself = finger.startNode.Get() == &dragged->Owner();
    // A node pressed directly follows after more than 8 pixels, while its press still stands. An
    // ancestor, such as a list under a pressed button, waits for more than 30, and by then the
    // button's press is given up.
    if (!strayed && !(pressedItself && finger.travel > DragThreshold)) return;
    if (strayed) EndPress(finger, false);
    const bool begins = !std::exchange(m_dragging, true);
    Guarded([&] {
      if (begins && dragged->IsRunning()) dragged->OnDragBegin(finger);
      // The first step covers the whole way from the start, so the pixels spent on the threshold
      // are not lost.
      const Vec2 from = begins ? finger.startPosition : finger.position - finger.delta;
      if (dragged->IsRunning()) dragged->OnDragMove(finger, from);
    });
  }

  void EndPress(const Finger& finger, bool lifted) {
    for (const Ref<PointerHandler>& handler : std::exchange(m_pressed, {})) {
      if (!handler || !handler->IsRunning()) continue;
      Node& node = handler->Owner();
      // A finger that strayed little counts even if it slipped off a small node; one that went
      // farther must be lifted over the node.
      const bool onNode = finger.travel <= Input::TapSlop || Input::IsWithin(node, finger.position);
      Guarded([&] { handler->OnPointerUp(finger, lifted && onNode && !ClosedWindowAround(node)); });
    }
  }

  void Hover(const Finger& finger, Ref<Node> node) {
    if (node == m_hovered) return;
    // `m_hovered` changes before the handlers run, and the old node hears its exit before the new
    // one hears its entry.
    Tell(std::exchange(m_hovered, node), [&](PointerHandler& handler) { handler.OnPointerExit(finger); });
    Tell(node, [&](PointerHandler& handler) { handler.OnPointerEnter(finger); });
  }

  std::vector<Ref<PointerHandler>> m_pressed;
  Ref<PointerHandler> m_dragged;
  Ref<Node> m_hovered;
  bool m_dragging = false, m_claimed = false;
};

/// What the host has said of a finger, which may be ahead of what the game has been shown.
struct Touch {
  // The host may use this number again for a later touch, unlike `Finger::id`.
  int hostId = 0;
  Vec2 latest{0};
  std::optional<FingerPhase> ending;
  bool shown = false;
  Pointer pointer;
};

struct InputState {
  /// These two run in step.
  std::vector<Finger> fingers;
  std::vector<Touch> touches;
  // Raised before use, so ids start at 1 and 0 can stand for no finger.
  int lastId = 0;
  Vec2 pointerPosition{0};
  float tapThreshold = 0.5f;
  bool backPressed = false;
  Event<Finger> down, up, tapped, swiped;
  Event<Key> key;
  Event<TextEvent> text;

  void DropEnded() {
    // Backwards, so that erasing does not shift the entries still to be looked at.
    for (size_t i = fingers.size(); i-- > 0;) {
      if (fingers[i].IsDown()) continue;
      fingers.erase(fingers.begin() + i);
      touches.erase(touches.begin() + i);
    }
  }

  void Take(const TouchEvent& event) {
    // A touch with an ending no longer listens, even if that end has yet to be shown, so a new
    // touch can reuse its host id at once.
    const auto live = std::ranges::find_if(
        touches, [&](const Touch& touch) { return touch.hostId == event.id && !touch.ending; });
    if (live != touches.end()) {
      // A finger that begins twice has lost its end on the way.
      if (event.phase == TouchPhase::Began || event.phase == TouchPhase::Cancelled) {
        live->ending = FingerPhase::Cancelled;
      } else {
        live->latest = event.position;
        if (event.phase == TouchPhase::Ended) live->ending = FingerPhase::Ended;
      }
    }
    if (event.phase == TouchPhase::Began) {
      fingers.push_back({.id = ++lastId, .position = event.position, .startPosition = event.position});
      touches.push_back({.hostId = event.id, .latest = event.position});
    }
  }

  // A touch that begins at x = 10 and ends at x = 50 within one batch of events takes three
  // frames: Began at 10, Moved by 40, then Ended at 50. A cancelled finger stays where it was last
  // shown.
  static void Advance(Finger& finger, Touch& touch) {
    if (!std::exchange(touch.shown, true)) {
      finger.startNode = Input::HitTest(finger.position);
      finger.beganOverInterface = static_cast<bool>(finger.startNode);
      return;
    }
    finger.age += Time::UnscaledDelta();
    finger.delta = Vec2(0);
    finger.phase = touch.ending.value_or(FingerPhase::Stationary);
    if (touch.latest == finger.position || finger.phase == FingerPhase::Cancelled) return;
    finger.phase = FingerPhase::Moved;
    finger.delta = touch.latest - finger.position;
    finger.position = touch.latest;
    finger.travel = std::max(finger.travel, glm::length(finger.Displacement()));
  }

  void Report(const Finger& finger, Pointer& pointer) {
    if (finger.phase == FingerPhase::Stationary) return;
    pointerPosition = finger.position;
    if (finger.phase == FingerPhase::Began) {
      // Listeners come before the nodes here, so that a gesture can claim the finger before it
      // presses anything.
      down(finger);
      pointer.Begin(finger);
    } else if (finger.phase == FingerPhase::Moved) {
      pointer.Move(finger);
    } else {
      pointer.End(finger);
      up(finger);
      // From here on, a travel of up to 30 makes a tap, and an end at least 100 from the start
      // makes a swipe. In between, or after a long way out and back, it is neither.
      if (finger.phase == FingerPhase::Cancelled || pointer.IsClaimed() || finger.age > tapThreshold) return;
      if (finger.travel <= Input::TapSlop) tapped(finger);
      if (glm::length(finger.Displacement()) >= Input::SwipeDistance) swiped(finger);
    }
  }
};

InputState& State() { return PerRun<InputState>(); }

}  // namespace

void FrameSteps::ProcessInput(std::span<const InputEvent> events) {
  InputState& state = State();
  state.DropEnded();
  for (const InputEvent& event : events) {
    if (const auto* touch = std::get_if<TouchEvent>(&event)) state.Take(*touch);
  }
  // Advancing is a loop of its own, so a listener told of one finger finds the others up to date
  // too, and start nodes are found before listeners can change the scene.
  for (size_t i = 0; i < state.fingers.size(); ++i) state.Advance(state.fingers[i], state.touches[i]);
  for (size_t i = 0; i < state.fingers.size(); ++i) state.Report(state.fingers[i], state.touches[i].pointer);

  state.backPressed = false;
  for (const InputEvent& event : events) {
    if (const auto* text = std::get_if<TextEvent>(&event)) state.text(*text);
    if (const auto* key = std::get_if<Key>(&event)) {
      // Gathers, so that another key in the same frame does not wipe out the back key.
      state.backPressed |= *key == Key::Back;
      state.key(*key);
    }
  }
}

void FrameSteps::CancelTouches() {
  // Listeners hear of it in the next ProcessInput, not here.
  for (Touch& touch : State().touches) touch.ending = FingerPhase::Cancelled;
}

namespace Input {

std::span<const Finger> Fingers() { return State().fingers; }

// The pointer leads into the list of fingers, so it must not be kept beyond the frame.
const Finger* FindFinger(int id) {
  const auto found = std::ranges::find(State().fingers, id, &Finger::id);
  return found == State().fingers.end() ? nullptr : &*found;
}

void Claim(int fingerId) {
  if (const Finger* finger = FindFinger(fingerId)) {
    // The finger's index in its list is also that of its touch. An unknown id does nothing.
    State().touches[finger - State().fingers.data()].pointer.Claim(*finger);
  }
}

Vec2 PointerPosition() { return State().pointerPosition; }
Event<Finger>& FingerDown() { return State().down; }
Event<Finger>& FingerUp() { return State().up; }
Event<Finger>& FingerTapped() { return State().tapped; }
Event<Finger>& FingerSwiped() { return State().swiped; }
float TapThreshold() { return State().tapThreshold; }
void SetTapThreshold(float seconds) { State().tapThreshold = seconds; }

Vec3 Acceleration() { return Host::Current().ReadSensors().acceleration; }
Quat Attitude() { return Host::Current().ReadSensors().attitude; }
DeviceOrientation Orientation() { return Host::Current().ReadSensors().orientation; }

bool BackPressed() { return State().backPressed; }
Event<Key>& KeyPressed() { return State().key; }
Event<TextEvent>& TextTyped() { return State().text; }

}  // namespace Input
}  // namespace mindloft
