/*
 * Fetches a web address by starting a request with the host and polling it once a frame, so that
 * the awaiting routine does not hold up the game.
 */
#include "engine/platform/http.h"

#include <algorithm>

namespace mindloft {

bool Http::IsReachable() { return Host::Current().IsNetworkReachable(); }

bool Http::IsWebAddress(std::string_view url) {
  // As `unsigned char`, bytes above 0x7F are not negative and so pass the test.
  return (url.starts_with("http://") || url.starts_with("https://")) &&
         std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' ' || letter == 0x7F; });
}

Routine Http::Get(std::string url, HttpResponse& response, size_t maxBytes) {
  response = {};
  if (!IsWebAddress(url)) {
    response.error = "not an http or https address";
    co_return;
  }
  const int ticket = Host::Current().StartHttpGet(url, maxBytes);
  while (!Host::Current().PollHttp(ticket, response)) co_await NextFrame();
  // An error that the host reported is kept; otherwise 204 passes and 404 does not.
  if (response.error.empty() && response.status / 100 != 2) {
    response.error = "HTTP status " + std::to_string(response.status);
  }
}

}  // namespace mindloft
