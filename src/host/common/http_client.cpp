/*
 * Runs HTTP GET requests through libcurl's multi interface on the caller's thread. Start hands out
 * a ticket, and transfers move on only inside Poll, which advances all of them together and files
 * each outcome in m_ended until its ticket is polled. A request that fails to start is filed there
 * too, so the caller learns of it in the same way.
 */
#include "host/common/http_client.h"

#include <curl/curl.h>

#include <stdexcept>

#include "engine/platform/shared_library.h"

namespace mindloft {
namespace {

// These are long because curl_easy_setopt takes its value as a variadic argument and reads a long
// for such options.
constexpr long ConnectSeconds = 10, TransferSeconds = 30, MaxRedirects = 5;
constexpr char Library[] = "libcurl.so.4";

}  // namespace

class HttpClient::Curl {
 public:
  Curl() : m_multi(curl_multi_init()) {}
  ~Curl() {
    while (!m_transfers.empty()) End(m_transfers.begin()->first);
    curl_multi_cleanup(m_multi);
  }

  void Start(int ticket, const std::string& url, size_t maxBytes) {
    CURL* handle = curl_easy_init();
    if (!handle) throw std::runtime_error("libcurl cannot start a request");
    // A map never moves its elements, so the address given to CURLOPT_WRITEDATA holds until End
    // erases the entry, whatever other transfers start or finish.
    Transfer& transfer = m_transfers[handle] = {ticket, maxBytes};
    const auto set = [&](CURLoption option, auto value) { (curl_easy_setopt)(handle, option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MaxRedirects);
    set(CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    set(CURLOPT_TIMEOUT, TransferSeconds);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, &Receive);
    set(CURLOPT_WRITEDATA, &transfer);
    curl_multi_add_handle(m_multi, handle);
  }

  /// Moves every transfer on, and puts the outcomes of those that end into `ended`.
  void Advance(std::chrono::milliseconds patience, std::map<int, HttpResponse>& ended) {
    int count = 0;
    curl_multi_wait(m_multi, nullptr, 0, static_cast<int>(patience.count()), nullptr);
    curl_multi_perform(m_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
      CURL* handle = message->easy_handle;
      Transfer& transfer = m_transfers.at(handle);
      HttpResponse& response = ended[transfer.ticket];
      // An HTTP error such as 404 counts as CURLE_OK and comes out as a status, not as an error.
      if (message->data.result == CURLE_OK) {
        long status = 0;
        (curl_easy_getinfo)(handle, CURLINFO_RESPONSE_CODE, &status);
        response = {static_cast<int>(status), std::move(transfer.body)};
      } else if (message->data.result == CURLE_WRITE_ERROR) {
        response.error = "the answer is too large";
      } else {
        response.error = curl_easy_strerror(message->data.result);
      }
      // Comes last, because removing the handle invalidates the message that curl lent.
      End(handle);
    }
  }

 private:
  struct Transfer {
    int ticket = 0;
    size_t maxBytes = 0;
    std::string body;
  };

  // Returning fewer bytes than were given makes curl end the transfer with CURLE_WRITE_ERROR,
  // which Advance reports as too large. With maxBytes 10 and 8 bytes held, a piece of 3 would make
  // 11, so it is refused whole.
  static size_t Receive(const char* bytes, size_t, size_t count, Transfer* transfer) {
    if (transfer->body.size() + count > transfer->maxBytes) return 0;
    transfer->body.append(bytes, count);
    return count;
  }

  void End(CURL* handle) {
    curl_multi_remove_handle(m_multi, handle);
    curl_easy_cleanup(handle);
    m_transfers.erase(handle);
  }

  LIBRARY_FUNCTION(Library, curl_easy_init);
  LIBRARY_FUNCTION(Library, curl_easy_setopt);
  LIBRARY_FUNCTION(Library, curl_easy_getinfo);
  LIBRARY_FUNCTION(Library, curl_easy_strerror);
  LIBRARY_FUNCTION(Library, curl_easy_cleanup);
  LIBRARY_FUNCTION(Library, curl_multi_init);
  LIBRARY_FUNCTION(Library, curl_multi_add_handle);
  LIBRARY_FUNCTION(Library, curl_multi_wait);
  LIBRARY_FUNCTION(Library, curl_multi_perform);
  LIBRARY_FUNCTION(Library, curl_multi_info_read);
  LIBRARY_FUNCTION(Library, curl_multi_remove_handle);
  LIBRARY_FUNCTION(Library, curl_multi_cleanup);

  CURLM* m_multi;
  std::map<CURL*, Transfer> m_transfers;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

int HttpClient::Start(const std::string& url, size_t maxBytes) {
  try {
    if (!m_curl) m_curl = std::make_unique<Curl>();
    // If this throws after taking ticket 4, Answer files the error under 5, and 4 is never handed
    // out.
    m_curl->Start(++m_lastTicket, url, maxBytes);
    return m_lastTicket;
  } catch (const std::runtime_error& error) {
    return Answer({.error = error.what()});
  }
}

int HttpClient::Answer(HttpResponse response) {
  m_ended[++m_lastTicket] = std::move(response);
  return m_lastTicket;
}

bool HttpClient::Poll(int ticket, HttpResponse& response, std::chrono::milliseconds patience) {
  // An outcome already filed is returned at once, without waiting for the network.
  if (m_curl && !m_ended.contains(ticket)) m_curl->Advance(patience, m_ended);
  auto ended = m_ended.extract(ticket);
  if (ended) response = std::move(ended.mapped());
  return !ended.empty();
}

}  // namespace mindloft
