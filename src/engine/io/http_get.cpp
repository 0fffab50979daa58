/*
 * Performs one blocking GET per call on a fresh libcurl handle and gathers the body in a local
 * string. The body is handed out only after both the transfer and the status code have passed, so
 * a partial download is dropped with the failure.
 */
#include "engine/io/http_get.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace engine {
namespace {

constexpr long kConnectTimeoutSeconds = 10;
constexpr long kMaxRedirects = 3;

void InitCurlOnce() {
    // libcurl's global set-up is not thread-safe; do it once before any handle.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl may call this many times per answer. Returning any count other than the bytes offered
// would make it abort the transfer.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

}  // namespace

Result<std::string> HttpGet(const std::string& url, long timeoutSeconds) {
    InitCurlOnce();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) return Result<std::string>::Failure(ErrorKind::Io, "could not start a request");

    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets are limited separately, so a server cannot send the request on to another
    // scheme such as "file".
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // Limits the whole transfer, connecting included; libcurl takes 0 as no limit.
    curl_easy_setopt(h, CURLOPT_TIMEOUT, timeoutSeconds);
    // Signals cannot interrupt a request on a worker thread.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);

    const CURLcode code = curl_easy_perform(h);
    if (code != CURLE_OK) {
        // libcurl does not fill the buffer for every error, hence the general text as a fallback.
        const std::string message = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        return Result<std::string>::Failure(ErrorKind::Io, message);
    }
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299) {
        return Result<std::string>::Failure(ErrorKind::Io, "HTTP " + std::to_string(status));
    }
    return Result<std::string>::Success(std::move(body));
}

}  // namespace engine
