#pragma once

#include <optional>

#include "host/common/computer_host.h"
#include "host/desktop/control_strip.h"
#include "host/desktop/game_window.h"
#include "host/desktop/microphone.h"
#include "host/desktop/mouse_fingers.h"
#include "host/desktop/speaker.h"

union SDL_Event;

namespace mindloft {

/// Runs the game in a window, with mouse and keys in the place of fingers and sensors.
class DesktopHost final : public ComputerHost {
 public:
  /// Throws when there is no display.
  DesktopHost(std::filesystem::path contentFolder, std::filesystem::path dataFolder, bool development);
  ~DesktopHost() override { Shutdown(); }

  /// Plays until the window is closed, a signal asks for the end, or the game does; then pauses the game.
  void Run(std::string firstScene);

  // desktop_system.cpp
  void WriteLog(LogLevel level, std::string_view line) override;
  UtcTime DeviceTime() const override;
  std::chrono::seconds UtcOffset() const override;
  std::chrono::milliseconds Uptime() const override;
  std::string BootId() const override;
  uint64_t RandomSeed() const override;
  std::string SystemLanguage() const override;
  std::string DeviceId() const override;
  bool IsNetworkReachable() const override;
  void OpenUrl(const std::string& url) override;
  /// A computer shows no notifications for a game that is not running; these two only log.
  void ScheduleNotification(const LocalNotification& notification) override;
  void CancelNotifications() override;

  Vec2 ScreenSize() const override { return m_window.ScreenSize(); }
  bool AcquireGraphics() override { return true; }
  void SetTextInput(bool active, Rect area) override { m_window.SetTextInput(active, area); }
  bool IsDevelopment() const override { return m_development; }
  int StartHttpGet(const std::string& url, size_t maxBytes) override { return Web().Start(url, maxBytes); }
  bool PollHttp(int ticket, HttpResponse& response) override { return Web().Poll(ticket, response); }
  bool StartMicrophone(int rate) override { return m_microphone.Start(rate); }
  void StopMicrophone() override { m_microphone.Stop(); }
  size_t ReadMicrophone(std::span<int16_t> samples) override { return m_microphone.Read(samples); }

 private:
  void Frame(float seconds);
  void Handle(const SDL_Event& event);
  void HandleWindow(int change);
  void HandleKey(int keyCode, bool repeated);
  void HandleMouseDown(int button);
  void HandleFinger(const SDL_Event& event);
  /// Uses the strip's control at that position, if any. False when the position is on the game's screen.
  bool PressBesideScreen(Vec2 position);
  void Use(const Control& control);
  /// The tool that the keys being held ask for, or else the one chosen on the strip.
  MouseTool Tool() const;
  Vec2 OnScreen(Vec2 position) const { return glm::clamp(position, Vec2(0), ScreenSize()); }

  bool m_development;
  GameWindow m_window;
  Speaker m_speaker;
  Microphone m_microphone;
  MouseFingers m_mouse;
  std::optional<ControlStrip> m_strip;
  Vec2 m_pointer{0};
  MouseTool m_chosenTool = MouseTool::Finger;
  /// The modifier keys as of the event being handled, which may be older than the keyboard's present state.
  int m_modifiers = 0;
  bool m_minimised = false;
};

}  // namespace mindloft
