/*
 * Sends log lines to the current host, dropping all but faults while the run's switch is off
 * unless the host wants everything, and makes mangled type names readable.
 */
#include "engine/core/log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/per_run.h"
#include "engine/host.h"

namespace mindloft {
namespace {

struct LogState {
  bool enabled = true;
};

void Write(LogLevel level, std::string_view line) {
  // Throws when no engine is running, so a line can only be logged during a run.
  Host& host = Host::Current();
  if (level == LogLevel::Fault || PerRun<LogState>().enabled || host.WantsWholeLog())
    host.WriteLog(level, line);
}

}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }
void Log::SetEnabled(bool enabled) { PerRun<LogState>().enabled = enabled; }

void Log::Fault(std::string_view what) {
  Write(LogLevel::Fault, what);
}

std::string TypeName(const std::type_info& type) {
  // The demangler allocates its result with malloc, hence `std::free`; null means it failed.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = readable ? readable.get() : type.name();
  constexpr std::string_view ours = "mindloft::";
  // Template arguments are stripped too: `mindloft::Ref<mindloft::Task>` becomes `Ref<Task>`.
  for (size_t at; (at = name.find(ours)) != std::string::npos;) name.erase(at, ours.size());
  return name;
}

}  // namespace mindloft
