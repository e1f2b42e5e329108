#pragma once

#include <map>
#include <string>
#include <thread>

namespace mindloft {

/// A web server on 127.0.0.1 that answers a path with its page, and any other with 404.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::map<std::string, std::string> pages);
  ~LoopbackServer();

  /// `path` begins with '/'.
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
  }

 private:
  void Serve() const;

  std::map<std::string, std::string> m_pages;
  int m_socket, m_port;
  std::thread m_thread;
};

}  // namespace mindloft
