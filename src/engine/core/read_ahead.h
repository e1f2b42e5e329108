#pragma once

#include <functional>
#include <future>
#include <optional>
#include <utility>

namespace mindloft {

/// A value that is made once: on a thread of its own from `Start`, for a moment a little later, or else where
/// it is first wanted. What makes it touches nothing shared. A failure is thrown where the value is wanted,
/// and the next ask makes it again.
template <class T>
class ReadAhead {
 public:
  explicit ReadAhead(std::function<T()> make) : m_make(std::move(make)) {}

  void Start() {
    if (!m_value && !m_making.valid()) m_making = std::async(std::launch::async, m_make);
  }
  /// Waits for the value that `Start` began, or makes it here.
  const T& Get() {
    if (!m_value) m_value = m_making.valid() ? m_making.get() : m_make();
    return *m_value;
  }

 private:
  std::function<T()> m_make;
  std::optional<T> m_value;
  /// Waited for if it is dropped first.
  std::future<T> m_making;
};

}  // namespace mindloft
