#pragma once

namespace mindloft {

/// A function of the shared library `file`, which is loaded on first use and stays loaded. Throws a
/// `std::runtime_error` when either is missing.
void* FindInLibrary(const char* file, const char* function);

/// Keeps the shared library `file` loaded for good, if it is there at all.
void KeepLoaded(const char* file);

/// A shared library that stays loaded while this lives, for one that is large and seldom needed. Throws a
/// `std::runtime_error` when it is missing.
class SharedLibrary {
 public:
  explicit SharedLibrary(const char* file);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  /// A function of the library or of those that it needs. Throws when it is missing.
  void* Find(const char* function) const;

 private:
  const char* m_file;
  void* m_handle;
};

}  // namespace mindloft

/// Declares a member that stands in for the library's function of the same name.
#define LIBRARY_FUNCTION(file, name) \
  decltype(&::name) name = reinterpret_cast<decltype(&::name)>(::mindloft::FindInLibrary(file, #name))

/// Declares a member that stands in for the function of the same name in `library`, a `SharedLibrary`
/// member declared before it.
#define LIBRARY_MEMBER(library, name) \
  decltype(&::name) name = reinterpret_cast<decltype(&::name)>(library.Find(#name))
