#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace mindloft {

enum class LogLevel { Info, Warning, Error, Fault };

namespace Log {
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
/// Switches everything but faults on or off.
void SetEnabled(bool enabled);
/// Reports a mistake in the game's own code or content. A playtest fails on any.
void Fault(std::string_view what);
}  // namespace Log

/// Runs `work`; what it throws becomes a fault, and the game goes on.
template <class Work>
void Guarded(Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    Log::Fault(error.what());
  }
}

/// A type's name as the source spells it, without the project's namespace.
std::string TypeName(const std::type_info& type);

}  // namespace mindloft
