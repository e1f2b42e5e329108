/*
 * Drives the game from SDL's event queue in one loop: Run handles the waiting events, then Frame
 * advances the engine, the sound, the virtual device and the mouse's fingers, and draws the game
 * and the strip. Presses on the game's screen become touches, while those on the strip and the
 * bound keys end in Use. A position is on the screen when OnScreen, which clamps it, leaves it
 * unchanged.
 */
#include "host/desktop/desktop_host.h"

#include <SDL.h>

#include <csignal>
#include <utility>

namespace mindloft {
namespace {

/// The touch screen's fingers are numbered from here on, clear of the mouse's.
constexpr int FirstRealFinger = 16;
constexpr int MinimisedPollMilliseconds = 100;

// A signal handler may do little more than write a flag of this type, so Run polls it.
volatile std::sig_atomic_t stopAsked = 0;

}  // namespace

DesktopHost::DesktopHost(std::filesystem::path contentFolder, std::filesystem::path dataFolder,
                         bool development)
    : ComputerHost(std::move(contentFolder), std::move(dataFolder)),
      m_development(development),
      m_mouse([this](TouchEvent touch) { Running().Send(touch); }) {}

void DesktopHost::Run(std::string firstScene) {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { stopAsked = 1; });
  std::signal(SIGPIPE, SIG_IGN);
  Launch(std::move(firstScene));
  m_strip.emplace();

  auto last = std::chrono::steady_clock::now();
  while (!stopAsked && !WantsToQuit()) {
    // Given a null event, SDL leaves what arrives in the queue for the loop below. The time limit
    // lets a signal's flag be noticed while no events come.
    if (m_minimised) SDL_WaitEventTimeout(nullptr, MinimisedPollMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // Taken on passes without a frame too, so that the first frame after a long time minimised is
    // not given all of that time as one step.
    const auto before = std::exchange(last, std::chrono::steady_clock::now());
    if (!m_minimised) Frame(std::chrono::duration<float>(last - before).count());
  }
  SetInBackground(true);
}

void DesktopHost::Frame(float seconds) {
  m_window.Fit();
  Engine& engine = Running();
  engine.Frame(seconds);
  m_speaker.Feed(engine);
  Device().Advance(seconds);
  m_mouse.Advance(seconds);
  m_strip->Update({Device().Pose(), Tool(), m_mouse.IsHolding(), m_mouse.Extras(), m_pointer}, seconds);

  m_window.Clear();
  engine.Draw(m_window.ScreenViewport());
  // Drawn after the game, because its finger marks lie over the game's screen.
  m_strip->Draw(engine, m_window.FrameViewport());
  m_window.Present();
}

void DesktopHost::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Quit();
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window.event);
    case SDL_KEYDOWN:
      m_modifiers = event.key.keysym.mod;
      return HandleKey(event.key.keysym.sym, event.key.repeat);
    case SDL_KEYUP:
      m_modifiers = event.key.keysym.mod;
      return;
    case SDL_TEXTINPUT:
      return Running().Send(TextEvent{event.text.text});
    case SDL_TEXTEDITING:
      return Running().Send(TextEvent{event.edit.text, true});
    case SDL_MOUSEMOTION:
      m_pointer = m_window.FromPoint({event.motion.x, event.motion.y});
      return m_mouse.Move(OnScreen(m_pointer));
    case SDL_MOUSEBUTTONDOWN:
      m_pointer = m_window.FromPoint({event.button.x, event.button.y});
      return HandleMouseDown(event.button.button);
    case SDL_MOUSEBUTTONUP:
      // The position is not tested: a drag that ends beside the screen must lift its finger too.
      if (event.button.button == SDL_BUTTON_LEFT) m_mouse.Release();
      return;
    case SDL_MOUSEWHEEL:
      if (m_pointer == OnScreen(m_pointer)) m_mouse.Wheel(m_pointer, event.wheel.preciseY, Tool());
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event);
  }
}

void DesktopHost::HandleWindow(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      m_mouse.CancelAll();
      return SetInBackground(m_minimised = true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return SetInBackground(m_minimised = false);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return m_mouse.CancelAll();
    case SDL_WINDOWEVENT_LEAVE:
      // Lies outside the screen, so the wheel does nothing until the mouse comes back.
      m_pointer = Vec2(-1);
      return;
  }
}

void DesktopHost::HandleKey(int keyCode, bool repeated) {
  // Comes before the test for repeats, so that a held Backspace goes on being sent.
  if (keyCode == SDLK_BACKSPACE) return Running().Send(Key::Backspace);
  if (repeated) return;
  if (keyCode == SDLK_RETURN || keyCode == SDLK_KP_ENTER) return Running().Send(Key::Enter);
  // While text is being entered, letters and spaces belong to it: typing "u" must not lay the
  // phone face up. The arrows and Escape fall outside the range and still work.
  const bool isTyped = SDL_IsTextInputActive() && keyCode >= SDLK_SPACE && keyCode <= SDLK_z;
  if (const std::optional<Control> control = ControlOfKey(keyCode); control && !isTyped) Use(*control);
}

void DesktopHost::HandleMouseDown(int button) {
  // A hold can be ended from anywhere, but begun only on the screen.
  if (button == SDL_BUTTON_RIGHT && (m_mouse.IsHolding() || m_pointer == OnScreen(m_pointer))) {
    m_mouse.ToggleHold(m_pointer);
  } else if (button == SDL_BUTTON_LEFT && !PressBesideScreen(m_pointer)) {
    m_mouse.Press(m_pointer, Tool());
    // A tool from the strip serves once, so that the mouse never seems to be broken afterwards.
    m_chosenTool = MouseTool::Finger;
  }
}

void DesktopHost::HandleFinger(const SDL_Event& event) {
  // A touchpad reports fingers too, but they are not on the screen.
  if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const Vec2 position = m_window.FromFraction({event.tfinger.x, event.tfinger.y});
  // Only where a finger lands is tested: one that slides off the screen goes on as a touch,
  // clamped to the edge.
  if (event.type == SDL_FINGERDOWN && PressBesideScreen(position)) return;
  const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
  Running().Send(
      TouchEvent{FirstRealFinger + static_cast<uint16_t>(event.tfinger.fingerId), phase, OnScreen(position)});
}

bool DesktopHost::PressBesideScreen(Vec2 position) {
  if (const std::optional<Control> control = m_strip->ControlAt(position)) Use(*control);
  // True for a gap between the strip's buttons too, so such a press never reaches the game.
  return position != OnScreen(position);
}

void DesktopHost::Use(const Control& control) {
  m_strip->Flash(control);
  if (const auto* pose = std::get_if<DeviceOrientation>(&control)) {
    Device().TurnTo(*pose);
  } else if (const auto* key = std::get_if<Key>(&control)) {
    Running().Send(*key);
  } else if (control == Control(MouseTool::Hold) && m_mouse.IsHolding()) {
    // Pressing Hold during a hold lets go of it. This has to come before the general case for
    // tools, which would choose the tool instead.
    m_mouse.ToggleHold(m_pointer);
  } else if (const auto* tool = std::get_if<MouseTool>(&control)) {
    // The same button twice goes back to the plain finger.
    m_chosenTool = *tool == m_chosenTool ? MouseTool::Finger : *tool;
  } else if (const auto* shake = std::get_if<ShakeControl>(&control)) {
    Device().Shake(shake->axis);
  }
}

MouseTool DesktopHost::Tool() const {
  // Held keys override the strip's choice, and Shift wins over Ctrl.
  if (m_modifiers & KMOD_SHIFT) return MouseTool::Twist;
  return m_modifiers & KMOD_CTRL ? MouseTool::Pair : m_chosenTool;
}

}  // namespace mindloft
