#pragma once

namespace mindloft {

/// A function of the shared library `file`, which is loaded on first use and stays loaded. Throws a
/// `std::runtime_error` when either is missing.
void* FindInLibrary(const char* file, const char* function);

}  // namespace mindloft

/// Declares a member that stands in for the library's function of the same name.
#define LIBRARY_FUNCTION(file, name) \
  decltype(&::name) name = reinterpret_cast<decltype(&::name)>(::mindloft::FindInLibrary(file, #name))
