#pragma once

#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/host.h"

namespace mindloft::Http {

inline constexpr size_t DefaultMaxBytes = 8 << 20;

/// Whether the device has any network. No server is asked.
bool IsReachable();
/// True for an http or https address without spaces or control characters.
bool IsWebAddress(std::string_view url);

/// Fetches `url` into `response`, which the awaiting routine keeps alive:
///
///   HttpResponse response;
///   co_await Http::Get(url, response);
///
/// Its `error` is empty exactly when a whole answer of at most `maxBytes` came with a status of 2xx.
Routine Get(std::string url, HttpResponse& response, size_t maxBytes = DefaultMaxBytes);

}  // namespace mindloft::Http
