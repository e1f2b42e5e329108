/*
 * Loads shared libraries at run time and finds functions in them by name, with an exception where
 * a needed one is missing.
 */
#include "engine/platform/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace mindloft {

void* FindInLibrary(const char* file, const char* function) {
  // The handle is deliberately left open: closing it could unload the code that the returned
  // address points to.
  void* library = dlopen(file, RTLD_LAZY);
  void* address = library ? dlsym(library, function) : nullptr;
  if (!address) throw std::runtime_error(fmt::format("{} cannot be loaded from {}", function, file));
  return address;
}

// With `RTLD_NODELETE`, a later `dlclose` does not unload the library either.
void KeepLoaded(const char* file) { dlopen(file, RTLD_LAZY | RTLD_NODELETE); }

SharedLibrary::SharedLibrary(const char* file) : m_file(file), m_handle(dlopen(file, RTLD_LAZY)) {
  if (!m_handle) throw std::runtime_error(fmt::format("{} cannot be loaded", file));
}

SharedLibrary::~SharedLibrary() { dlclose(m_handle); }

void* SharedLibrary::Find(const char* function) const {
  void* address = dlsym(m_handle, function);
  if (!address) throw std::runtime_error(fmt::format("{} cannot be loaded from {}", function, m_file));
  return address;
}

}  // namespace mindloft
