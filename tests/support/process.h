#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "playtest/driver/scripted_host.h"

namespace mindloft {

/// Looks in real time until `done` holds; false when a minute has not been enough.
bool Eventually(const std::function<bool()>& done);

/// Another program, which ends with this object at the latest.
class Process {
 public:
  /// `command` is given to env(1), so it may begin with "NAME=VALUE" words.
  explicit Process(std::vector<std::string> command);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  /// What it has written so far, to standard output and error.
  std::string Output() const;
  /// Waits for its end. The status is 0 only for a successful exit.
  int Wait();
  int Stop(int signal);

 private:
  TemporaryFolder m_folder;
  pid_t m_id = 0;
  std::optional<int> m_status;
};

}  // namespace mindloft
