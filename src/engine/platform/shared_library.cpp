#include "engine/platform/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace mindloft {

void* FindInLibrary(const char* file, const char* function) {
  void* library = dlopen(file, RTLD_LAZY);
  void* address = library ? dlsym(library, function) : nullptr;
  if (!address) throw std::runtime_error(fmt::format("{} cannot be loaded from {}", function, file));
  return address;
}

}  // namespace mindloft
