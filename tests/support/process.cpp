/*
 * Starts another program with its output going to a file in a temporary folder, and collects its
 * exit status. `Wait` and `Stop` share the stored status, so the child is reaped once.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/platform/files.h"

namespace mindloft {

bool Eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

Process::Process(std::vector<std::string> command) {
  command.insert(command.begin(), "env");
  std::vector<char*> words;
  // These pointers reach into the strings of `command`, which must stay unchanged until the spawn.
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (m_folder.Path() / "output").c_str(),
                                   O_WRONLY | O_CREAT, 0600);
  // Comes after the open, so that both streams share one file and one write position.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  const int error = posix_spawnp(&m_id, words[0], &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // This covers a failure to start env itself; a program that env cannot find shows up as a
  // nonzero status.
  if (error) throw std::system_error(error, std::generic_category(), "cannot start a process");
}

Process::~Process() { Stop(SIGTERM); }

std::string Process::Output() const { return ReadFileWhole(m_folder.Path() / "output").value_or(""); }

int Process::Wait() {
  if (m_status) return *m_status;
  int status = 0;
  if (!Eventually([&] { return waitpid(m_id, &status, WNOHANG) == m_id; })) {
    kill(m_id, SIGKILL);
    waitpid(m_id, &status, 0);
  }
  return *(m_status = status);
}

int Process::Stop(int signal) {
  // Once reaped, the id may belong to another process, so no signal is sent then.
  if (!m_status) kill(m_id, signal);
  return Wait();
}

}  // namespace mindloft
