// What the desktop host asks of the operating system.

#include <SDL_misc.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <ctime>
#include <random>

#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "host/desktop/desktop_host.h"

namespace mindloft {

namespace chrono = std::chrono;

void DesktopHost::WriteLog(LogLevel level, std::string_view line) {
  // The game writes its routine traces at the error level.
  if (m_development || level == LogLevel::Warning || level == LogLevel::Fault) PrintLog(level, line);
}

Host::UtcTime DesktopHost::DeviceTime() const {
  return chrono::floor<chrono::milliseconds>(chrono::system_clock::now());
}

chrono::seconds DesktopHost::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Seconds east of UTC with daylight saving included, so UTC+2 gives 7200.
  return chrono::seconds(local.tm_gmtoff);
}

chrono::milliseconds DesktopHost::Uptime() const {
  timespec time{};
  // This clock counts time spent suspended as well, unlike CLOCK_MONOTONIC.
  clock_gettime(CLOCK_BOOTTIME, &time);
  return chrono::seconds(time.tv_sec) +
         chrono::floor<chrono::milliseconds>(chrono::nanoseconds(time.tv_nsec));
}

std::string DesktopHost::BootId() const {
  // Where boots cannot be told apart, each launch counts as one.
  return ReadFileWhole("/proc/sys/kernel/random/boot_id").value_or(std::to_string(RandomSeed()));
}

uint64_t DesktopHost::RandomSeed() const {
  std::random_device entropy;
  // The device yields 32 bits a call, so two calls fill the 64.
  return uint64_t{entropy()} << 32 | entropy();
}

std::string DesktopHost::SystemLanguage() const {
  static constexpr std::pair<std::string_view, const char*> languages[] = {
      {"ar", "Arabic"},  {"de", "German"},   {"es", "Spanish"}, {"fr", "French"},     {"he", "Hebrew"},
      {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"},  {"pt", "Portuguese"}, {"ru", "Russian"},
      {"th", "Thai"},    {"tr", "Turkish"},  {"zh", "Chinese"}};
  std::string_view locale;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first variable with a non-empty value wins, in the order of precedence that POSIX gives
    // them.
    if (const char* value = std::getenv(variable); value && locale.empty()) locale = value;
  }
  for (const auto& [code, name] : languages) {
    // Cuts the locale down to its language: "pt_BR.UTF-8" becomes "pt" and gives Portuguese. One
    // with no separator is compared whole, and "C", or a language that the table lacks, ends as
    // English.
    if (code == locale.substr(0, locale.find_first_of("_.@"))) return name;
  }
  return "English";
}

std::string DesktopHost::DeviceId() const {
  // Made up for this installation, so that it tells nothing about the computer.
  const std::filesystem::path file = DataFolder() / "device-id";
  std::string id;
  try {
    id = ReadOwnFile(file, DataFolder()).value_or("");
  } catch (const DamagedFile& damage) {
    Log::Warning(damage.what());
    // The id is still empty here, so the test below makes a new one.
    SetAside(file);
  }
  // Catches a missing file, a damaged one and text that is not lowercase hexadecimal. The
  // replacement is two numbers of 16 digits each, 32 in all.
  if (id.empty() || id.find_first_not_of("0123456789abcdef") != id.npos) {
    id = fmt::format("{:016x}{:016x}", RandomSeed(), RandomSeed());
    Guarded([&] { WriteFileWhole(file, id); });
  }
  return id;
}

// Nothing is sent: the answer means an IP address on a live interface, not a reply from the
// internet.
bool DesktopHost::IsNetworkReachable() const {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    // An interface may have no address at all, and then ifa_addr is null.
    const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
    // Both flags are tested at once: the loopback has IFF_LOOPBACK set as well, so its masked
    // value differs from IFF_RUNNING.
    const bool isLive = (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    reachable = reachable || (isLive && (family == AF_INET || family == AF_INET6));
  }
  freeifaddrs(interfaces);
  return reachable;
}

void DesktopHost::OpenUrl(const std::string& url) {
  // SDL_OpenURL hands other schemes to the system as well, so a "file:" address has to be turned
  // away before the call.
  if (!Http::IsWebAddress(url))
    return Log::Warning("Only http and https addresses are opened: '" + url + "'");
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("No browser opens " + url);
}

void DesktopHost::ScheduleNotification(const LocalNotification& notification) {
  Log::Info(fmt::format("Notification in {} s: {}", notification.delay.count(), notification.title));
}

void DesktopHost::CancelNotifications() { Log::Info("Notifications cancelled"); }

}  // namespace mindloft
