#pragma once

// For things that count once each, however often they are tapped, burst or reported.

#include <algorithm>
#include <vector>

namespace mindloft {

/// The things counted so far, each by its number.
class EachOnce {
 public:
  /// True the first time that `key` comes, false at every time after.
  bool Count(int key) {
    if (std::ranges::count(m_counted, key) != 0) return false;
    m_counted.push_back(key);
    return true;
  }
  int Size() const { return static_cast<int>(m_counted.size()); }
  void Clear() { m_counted.clear(); }

 private:
  std::vector<int> m_counted;
};

}  // namespace mindloft
