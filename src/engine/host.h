#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace mindloft {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
  /// The same from a finger's first event to its last.
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  /// Screen pixels from the bottom left corner.
  Vec2 position{0};
};

enum class Key { Back, Backspace, Enter };

/// Typed UTF-8 text. While an input method is `composing`, each event replaces the one before.
struct TextEvent {
  std::string text;
  bool composing = false;
};

using InputEvent = std::variant<TouchEvent, Key, TextEvent>;

enum class DeviceOrientation {
  Unknown,
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  FaceUp,
  FaceDown
};

struct Sensors {
  /// In g, along the screen's axes: (0, -1, 0) upright, (-1, 0, 0) rolled left, (0, 0, -1) face up.
  Vec3 acceleration{0, -1, 0};
  bool hasGyroscope = true;
  /// The device's rotation from lying face up.
  Quat attitude = FromEuler({90, 0, 0});
  DeviceOrientation orientation = DeviceOrientation::Portrait;
};

/// An argument or the result of a call into the platform; the first alternative is "nothing".
using PlatformValue =
    std::variant<std::monostate, bool, int, int64_t, std::string, std::map<std::string, std::string>>;

struct HttpResponse {
  /// 0 when no whole answer arrived.
  int status = 0;
  std::string body, error;
};

struct LocalNotification {
  std::string id, title, body;
  std::chrono::seconds delay{0};
  /// Zero for a notification that shows once.
  std::chrono::seconds repeat{0};
  /// Shown beside the app's own icon, in that colour.
  std::string smallIcon;
  Color iconColor;
  bool silent = false;
};

/// All that differs between a phone, a desktop and a test. The host drives the `Engine` and pushes input
/// into it; this is what the engine asks of the host in return. Everything happens on one thread.
class Host {
 public:
  using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

  /// The host of the running engine.
  static Host& Current();
  virtual ~Host() = default;

  /// In the game's pixels: at least 1080 x 1920, grown along one side. It may change between frames.
  virtual Vec2 ScreenSize() const = 0;
  virtual float ScreenDpi() const = 0;
  /// Makes an OpenGL ES 3 context current, the same one throughout a run. False when there is none.
  virtual bool AcquireGraphics() = 0;
  virtual Sensors ReadSensors() const = 0;
  /// Shows or hides the keyboard; `area` is the field being typed in, in screen pixels.
  virtual void SetTextInput(bool active, Rect area) = 0;

  /// The packaged, read-only content.
  virtual std::filesystem::path ContentFolder() const = 0;
  /// The game's private, persistent storage.
  virtual std::filesystem::path DataFolder() const = 0;
  /// A value of the installation's settings file (outward links, hosts, identifiers); empty when not set.
  virtual std::string Setting(std::string_view key) const = 0;
  virtual void WriteLog(LogLevel level, std::string_view line) = 0;
  /// True for a host that takes every line, even after the game has switched its log off.
  virtual bool WantsWholeLog() const { return false; }

  /// The device's clock, which the player can set.
  virtual UtcTime DeviceTime() const = 0;
  virtual std::chrono::seconds UtcOffset() const = 0;
  /// Time since the device was switched on, sleep included; nobody can set it.
  virtual std::chrono::milliseconds Uptime() const = 0;
  /// Changes whenever `Uptime` starts again from zero.
  virtual std::string BootId() const = 0;
  virtual uint64_t RandomSeed() const = 0;

  /// In English, such as "English" or "Chinese".
  virtual std::string SystemLanguage() const = 0;
  virtual std::string DeviceId() const = 0;
  /// True where a developer runs the game, rather than a player.
  virtual bool IsDevelopment() const = 0;

  virtual bool IsNetworkReachable() const = 0;
  /// Starts a GET of an http or https address and returns its ticket; a longer body than `maxBytes` fails.
  virtual int StartHttpGet(const std::string& url, size_t maxBytes) = 0;
  /// True once, when the request has ended and `response` holds its outcome.
  virtual bool PollHttp(int ticket, HttpResponse& response) = 0;
  virtual void OpenUrl(const std::string& url) = 0;

  /// Starts listening to the default microphone, in one channel at `rate` samples a second. False where there
  /// is none, or it cannot be opened.
  virtual bool StartMicrophone(int /*rate*/) { return false; }
  virtual void StopMicrophone() {}
  /// Moves what the microphone has heard since the last call into `samples`, up to their number, and says
  /// how many it moved.
  virtual size_t ReadMicrophone(std::span<int16_t> /*samples*/) { return 0; }

  virtual void ScheduleNotification(const LocalNotification& notification) = 0;
  virtual void CancelNotifications() = 0;
  /// False when the game runs outside of a host activity.
  virtual bool HasActivity() const { return true; }
  /// Calls a method of the host activity, or of the platform class `className` when that is not empty.
  /// Throws when the platform rejects the call. Answers come back through `Engine::PostMessage`.
  virtual PlatformValue CallPlatform(std::string_view className, std::string_view method,
                                     const std::vector<PlatformValue>& arguments) = 0;
  virtual void Quit() = 0;
};

}  // namespace mindloft
