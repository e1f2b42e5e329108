/*
 * Serves fixed pages over real sockets to code under test. The constructor listens and starts a
 * thread, which answers one client at a time until the destructor shuts the socket down.
 */
#include "support/loopback_server.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

namespace mindloft {

LoopbackServer::LoopbackServer(std::map<std::string, std::string> pages)
    : m_pages(std::move(pages)), m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
  // The port stays 0, so the system picks a free one and `getsockname` reads it back into
  // `address`.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(m_socket, generic, size) || listen(m_socket, 8) || getsockname(m_socket, generic, &size)) {
    throw std::runtime_error("cannot listen on the loopback interface");
  }
  m_port = ntohs(address.sin_port);
  m_thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
  // Wakes the blocked `accept` with an error, which ends the loop. The socket is closed after the
  // join, so the thread never uses a closed descriptor.
  shutdown(m_socket, SHUT_RDWR);
  m_thread.join();
  close(m_socket);
}

void LoopbackServer::Serve() const {
  for (int client; (client = accept(m_socket, nullptr, nullptr)) >= 0; close(client)) {
    std::string request, method, path;
    for (char letter; !request.ends_with("\r\n\r\n") && recv(client, &letter, 1, 0) == 1;) request += letter;
    std::istringstream(request) >> method >> path;
    const bool found = m_pages.contains(path);
    const std::string body = found ? m_pages.at(path) : "";
    const std::string reply = fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                          found ? "200 OK" : "404 Not Found", body.size(), body);
    // Without this flag a client that has already hung up would end the whole test program with
    // SIGPIPE.
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
  }
}

}  // namespace mindloft
