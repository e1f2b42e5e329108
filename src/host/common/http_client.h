#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "engine/host.h"

namespace mindloft {

/// GET requests that move on whenever one of them is polled. libcurl is loaded by the first.
class HttpClient {
 public:
  HttpClient();
  ~HttpClient();

  /// Returns the request's ticket.
  int Start(const std::string& url, size_t maxBytes);
  /// The ticket of a request that has already ended with `response`.
  int Answer(HttpResponse response);
  /// True once, when the request has ended. It waits for the network for `patience` at most.
  bool Poll(int ticket, HttpResponse& response, std::chrono::milliseconds patience = {});

 private:
  class Curl;

  std::unique_ptr<Curl> m_curl;
  std::map<int, HttpResponse> m_ended;
  int m_lastTicket = 0;
};

}  // namespace mindloft
