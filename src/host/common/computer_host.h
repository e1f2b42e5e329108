#pragma once

#include <memory>

#include "engine/engine.h"
#include "host/common/http_client.h"
#include "host/common/virtual_device.h"

namespace mindloft {

class PublisherStandIn;

/// What the hosts that stand in for a phone share: the running engine, folders, settings, a virtual device
/// and the publisher's stand-in. A derived class calls `Shutdown` in its destructor.
class ComputerHost : public Host {
 public:
  /// The folder "content" beside the running program.
  static std::filesystem::path PackagedContent();

  /// Reads the settings: the packaged defaults, then the data folder's own "settings.conf", which the first
  /// launch sets aside when it is damaged.
  ComputerHost(std::filesystem::path contentFolder, std::filesystem::path dataFolder);
  ~ComputerHost() override;

  /// Starts a run of the game, ending the one before. With no `firstScene` the scene starts empty.
  void Launch(std::string firstScene);
  void Shutdown();
  bool IsRunning() const { return m_engine != nullptr; }
  /// Throws unless a run is going on.
  Engine& Running();
  /// Whether the game has asked to be ended.
  bool WantsToQuit() const { return m_wantsToQuit; }
  /// Takes the game to the background and back, with the changes of focus that a phone reports.
  void SetInBackground(bool inBackground);

  VirtualDevice& Device() { return m_device; }
  void SetSetting(std::string key, std::string value) { m_settings[std::move(key)] = std::move(value); }

  float ScreenDpi() const override { return 420; }
  Sensors ReadSensors() const override { return m_device.Read(); }
  std::filesystem::path ContentFolder() const override { return m_contentFolder; }
  std::filesystem::path DataFolder() const override { return m_dataFolder; }
  std::string Setting(std::string_view key) const override;
  PlatformValue CallPlatform(std::string_view className, std::string_view method,
                             const std::vector<PlatformValue>& arguments) override;
  void Quit() override { m_wantsToQuit = true; }

 protected:
  HttpClient& Web() { return m_web; }
  /// Lets go of what the run drew with, once its engine is gone.
  virtual void ReleaseGraphics() {}

 private:
  void ReadSettings(const std::string& text);

  std::filesystem::path m_contentFolder, m_dataFolder;
  std::map<std::string, std::string, std::less<>> m_settings;
  VirtualDevice m_device;
  HttpClient m_web;
  std::unique_ptr<PublisherStandIn> m_publisher;
  std::unique_ptr<Engine> m_engine;
  bool m_wantsToQuit = false, m_inBackground = false;
  /// Why the data folder's settings could not be read, until the game has set them aside.
  std::string m_damagedSettings;
};

/// Writes a line of the game's log to standard error.
void PrintLog(LogLevel level, std::string_view line);

}  // namespace mindloft
