/*
 * Simulates a device for the game: tests set public fields to choose its answers, and read back
 * the lists that the game's requests fill. Both clocks derive from one uptime counter, so they
 * advance together. Canned pages, local fetches and failures all get their tickets from Web(),
 * which lets PollHttp() treat them alike.
 */
#include "playtest/driver/scripted_host.h"

#include <algorithm>
#include <cstdlib>


namespace mindloft {

TemporaryFolder::TemporaryFolder() {
  // mkdtemp writes the final name over the six X's, so the string must be writable and m_path is
  // set only afterwards.
  std::string name = std::filesystem::temp_directory_path() / "mindloft-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
  m_path = name;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal leaves files behind instead of throwing from a
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

// TemporaryFolder is the first base, so its folder exists before ComputerHost needs the path and
// outlives it.
ScriptedHost::ScriptedHost(const PlaytestOptions& options)
    : ComputerHost(options.content.empty() ? PackagedContent() : options.content,
                   (options.data.empty() ? Path() : options.data) / "mindloft"),
      screen(options.screen),
      seed(options.seed),
      language(options.language),
      verbose(options.verbose) {}

bool ScriptedHost::Logged(std::string_view text) const {
  return std::ranges::any_of(logLines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

std::vector<ScriptedHost::PlatformCall> ScriptedHost::CallsOf(std::string_view method) const {
  std::vector<PlatformCall> calls = platformCalls;
  std::erase_if(calls, [&](const PlatformCall& call) { return call.method != method; });
  return calls;
}

void ScriptedHost::Reboot() {
  Shutdown();
  // Read before the uptime is cleared, so the device's clock runs on: booted at 10:00 and up for
  // 90 s, it gets 10:01:30 as its new boot time.
  m_bootTime = DeviceTime();
  m_uptime = {};
  ++m_bootCount;
}

bool ScriptedHost::AcquireGraphics() {
  if (!m_graphics) m_graphics.emplace();
  return m_graphics->Held();
}

void ScriptedHost::WriteLog(LogLevel level, std::string_view line) {
  logLines.emplace_back(line);
  if (level == LogLevel::Fault) faults.emplace_back(line);
  if (level == LogLevel::Error) errorLines.emplace_back(line);
  if (level == LogLevel::Fault || level == LogLevel::Error || verbose) PrintLog(level, line);
}

size_t ScriptedHost::ReadMicrophone(std::span<int16_t> samples) {
  if (!microphoneOn) return 0;
  // Hands over the oldest samples and keeps the rest: of 1000 waiting, a span of 256 leaves 744.
  // `microphone` must stay set while microphoneOn is true.
  const size_t count = std::min(samples.size(), microphone->size());
  std::copy_n(microphone->begin(), count, samples.begin());
  microphone->erase(microphone->begin(), microphone->begin() + static_cast<std::ptrdiff_t>(count));
  return count;
}

std::chrono::milliseconds ScriptedHost::Uptime() const {
  return std::chrono::round<std::chrono::milliseconds>(m_uptime);
}

int ScriptedHost::StartHttpGet(const std::string& url, size_t maxBytes) {
  requestedUrls.push_back(url);
  if (networkReachable) {
    const auto page = webPages.find(url);
    // A page larger than maxBytes counts as no match and falls through to the cases below.
    if (page != webPages.end() && page->second.body.size() <= maxBytes) return Web().Answer(page->second);
    if (url.starts_with("http://127.0.0.1:")) return Web().Start(url, maxBytes);
  }
  return Web().Answer({.error = "no answer"});
}

bool ScriptedHost::PollHttp(int ticket, HttpResponse& response) {
  // Simulated time would otherwise outrun a real server.
  return Web().Poll(ticket, response, std::chrono::milliseconds(200));
}

void ScriptedHost::ScheduleNotification(const LocalNotification& notification) {
  notifications.push_back(notification);
}

PlatformValue ScriptedHost::CallPlatform(std::string_view className, std::string_view method,
                                         const std::vector<PlatformValue>& arguments) {
  platformCalls.push_back({std::string(className), std::string(method), arguments});
  return ComputerHost::CallPlatform(className, method, arguments);
}

}  // namespace mindloft
