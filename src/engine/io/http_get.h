#pragma once

#include <string>

#include "engine/io/result.h"

namespace engine {

// Fetches url with an HTTP GET and waits for the answer. Only a 2xx answer
// gives its body; any other status ("HTTP 404") and every connection,
// protocol or data error (libcurl's message) is a failure, so a broken or
// refused download can never be mistaken for content. Only http and https
// are followed, certificates are checked, and nothing is logged, so it may
// run off the main thread.
Result<std::string> HttpGet(const std::string& url, long timeoutSeconds = 30);

}  // namespace engine
