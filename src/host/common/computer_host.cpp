#include "host/common/computer_host.h"

#include <fmt/core.h>
#include <malloc.h>

#include <csignal>

#include <sstream>
#include <utility>

#include "engine/platform/files.h"
#include "host/stand_in/publisher_stand_in.h"

namespace mindloft {
namespace {

constexpr char SettingsFile[] = "settings.conf";

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::filesystem::path ComputerHost::PackagedContent() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

ComputerHost::ComputerHost(std::filesystem::path contentFolder, std::filesystem::path dataFolder)
    : m_contentFolder(std::move(contentFolder)), m_dataFolder(std::move(dataFolder)) {
  // Rasters, sounds and textures come and go in blocks of megabytes. Mapped apart from the heap, each gives its
  // memory back when it is freed; glibc would otherwise raise this bar after every such block and keep them
  // in the heap, which they leave full of holes, so that the game grows from level to level.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // A write beyond the limit on a file's size then fails as on a full disk, rather than ending the game.
  signal(SIGXFSZ, SIG_IGN);
  std::filesystem::create_directories(m_dataFolder);
  ReadSettings(ReadFileWhole(m_contentFolder / SettingsFile).value_or(""));
  try {
    ReadSettings(ReadOwnFile(m_dataFolder / SettingsFile, m_dataFolder).value_or(""));
  } catch (const DamagedFile& damage) {
    m_damagedSettings = damage.what();
  }
}

ComputerHost::~ComputerHost() = default;

/// Lines are "key = value"; those that begin with '#' are comments.
void ComputerHost::ReadSettings(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const size_t equals = line.find('=');
    if (equals == line.npos || Trimmed(line).starts_with('#')) continue;
    SetSetting(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
  }
}

void ComputerHost::Launch(std::string firstScene) {
  Shutdown();
  m_wantsToQuit = m_inBackground = false;
  m_publisher = std::make_unique<PublisherStandIn>();
  m_engine = std::make_unique<Engine>(*this, std::move(firstScene));
  // Only a running game can say what it does.
  if (m_damagedSettings.empty()) return;
  Log::Warning(std::exchange(m_damagedSettings, {}));
  SetAside(m_dataFolder / SettingsFile);
}

void ComputerHost::Shutdown() {
  // The game may still call the platform while it ends, so the pointer is cleared last.
  delete m_engine.get();
  static_cast<void>(m_engine.release());
  ReleaseGraphics();
}

Engine& ComputerHost::Running() {
  if (!m_engine) throw std::logic_error("the game has not been launched");
  return *m_engine;
}

void ComputerHost::SetInBackground(bool inBackground) {
  if (std::exchange(m_inBackground, inBackground) == inBackground) return;
  if (inBackground) Running().SetFocused(false);
  Running().SetPaused(inBackground);
  if (!inBackground) Running().SetFocused(true);
}

std::string ComputerHost::Setting(std::string_view key) const {
  const auto found = m_settings.find(key);
  return found == m_settings.end() ? "" : found->second;
}

PlatformValue ComputerHost::CallPlatform(std::string_view className, std::string_view method,
                                         const std::vector<PlatformValue>& arguments) {
  return m_publisher->Call(Running(), className, method, arguments);
}

void PrintLog(LogLevel level, std::string_view line) {
  constexpr std::string_view names[] = {"info", "warning", "error", "FAULT"};
  const std::string text = fmt::format("{}: {}\n", names[static_cast<int>(level)], line);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace mindloft
