#pragma once

#include <optional>

#include "host/common/computer_host.h"
#include "host/common/folder_lock.h"
#include "playtest/driver/offscreen.h"

namespace mindloft {

struct PlaytestOptions {
  /// The display's pixels; only its shape matters.
  Vec2 screen{1080, 1920};
  int fps = 60;
  uint64_t seed = 1;
  std::string language = "English";
  /// The game's folder is "mindloft" within it. When empty, a temporary one lasts as long as the host.
  std::filesystem::path data;
  /// When empty, the content packaged beside the program.
  std::filesystem::path content;
  /// Prints the game's whole log. Faults are always printed.
  bool verbose = false;
};

/// A folder that is removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

/// A host without a display, whose time is simulated. It holds its data folder as the desktop game does, and
/// throws when another holds it. A test sets what the device reports, and reads what
/// the game asked of it; both outlast a relaunch.
class ScriptedHost final : private TemporaryFolder, public ComputerHost {
 public:
  struct PlatformCall {
    std::string className, method;
    std::vector<PlatformValue> arguments;
  };

  explicit ScriptedHost(const PlaytestOptions& options = {});
  ~ScriptedHost() override { Shutdown(); }

  Vec2 screen;
  uint64_t seed;
  std::string language;
  bool verbose;
  bool development = false;
  /// When false, the log holds only what a player's would.
  bool wholeLog = true;
  bool networkReachable = true;
  std::chrono::seconds utcOffset{0};
  /// What the device's microphone has heard and not yet handed over; without it, the device has none.
  std::optional<std::vector<int16_t>> microphone;
  bool microphoneOn = false;
  /// Replaces the virtual device's readings while it is set.
  std::optional<Sensors> sensors;
  /// Answers by address. Any other address fails, but for those on 127.0.0.1, which are really fetched.
  std::map<std::string, HttpResponse> webPages;

  std::vector<std::string> logLines, faults, openedUrls, requestedUrls;
  /// Lines logged at error level. The driver counts each as a problem, unless it was expected.
  std::vector<std::string> errorLines;
  std::vector<PlatformCall> platformCalls;
  /// Those scheduled and not cancelled.
  std::vector<LocalNotification> notifications;
  bool keyboardShown = false;

  /// Whether a line of the log contains `text`.
  bool Logged(std::string_view text) const;
  std::vector<PlatformCall> CallsOf(std::string_view method) const;

  /// Lets time pass on every clock, without running a frame. It starts at 2025-06-10 10:00 UTC.
  void PassTime(std::chrono::duration<double> span) { m_uptime += span; }
  /// Sets the device's clock, as a player might.
  void SetDeviceTime(UtcTime time) { m_bootTime = time - Uptime(); }
  /// Ends the run, and switches the device off and on.
  void Reboot();

  Vec2 ScreenSize() const override { return GameScreenFor(screen); }
  bool AcquireGraphics() override;
  Sensors ReadSensors() const override { return sensors.value_or(ComputerHost::ReadSensors()); }
  void SetTextInput(bool active, Rect) override { keyboardShown = active; }
  void WriteLog(LogLevel level, std::string_view line) override;
  bool StartMicrophone(int) override { return microphoneOn = microphone.has_value(); }
  void StopMicrophone() override { microphoneOn = false; }
  size_t ReadMicrophone(std::span<int16_t> samples) override;
  bool WantsWholeLog() const override { return wholeLog; }
  UtcTime DeviceTime() const override { return m_bootTime + Uptime(); }
  std::chrono::seconds UtcOffset() const override { return utcOffset; }
  std::chrono::milliseconds Uptime() const override;
  std::string BootId() const override { return "boot-" + std::to_string(m_bootCount); }
  uint64_t RandomSeed() const override { return seed; }
  std::string SystemLanguage() const override { return language; }
  std::string DeviceId() const override { return "playtest-device"; }
  bool IsDevelopment() const override { return development; }
  bool IsNetworkReachable() const override { return networkReachable; }
  int StartHttpGet(const std::string& url, size_t maxBytes) override;
  bool PollHttp(int ticket, HttpResponse& response) override;
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void ScheduleNotification(const LocalNotification& notification) override;
  void CancelNotifications() override { notifications.clear(); }
  PlatformValue CallPlatform(std::string_view className, std::string_view method,
                             const std::vector<PlatformValue>& arguments) override;

 private:
  /// Each run has a context of its own, as on a phone.
  void ReleaseGraphics() override { m_graphics.reset(); }

  FolderLock m_lock{DataFolder()};
  std::optional<GraphicsHold> m_graphics;
  UtcTime m_bootTime = std::chrono::sys_days(std::chrono::year(2025) / 6 / 10) + std::chrono::hours(10);
  std::chrono::duration<double> m_uptime{0};
  int m_bootCount = 1;
};

}  // namespace mindloft
