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
  void Start(std::function<T()> make) {
    if (!m_value && !m_making.valid()) m_making = std::async(std::launch::async, std::move(make));
  }
  /// Waits for the value that `Start` began, or has `make` make it here.
  const T& Get(const std::function<T()>& make) {
    if (!m_value) m_value = m_making.valid() ? m_making.get() : make();
    return *m_value;
  }

 private:
  std::optional<T> m_value;
  /// Waited for if it is dropped first.
  std::future<T> m_making;
};

}  // namespace mindloft
