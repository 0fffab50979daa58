#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Opens web pages and the store page with the desktop's URL opener
// (`xdg-open`, started directly with its argument, never through a shell).
class Url {
  public:
    // Launches the opener for an allowed address; false (and a log line) for
    // any other address or when the opener cannot be started.
    static bool Open(std::string_view address);

    // Only "https://" addresses and the store page ("market://details?id="
    // followed by an application id) are handed on: a text from outside
    // (remote config) must never start another kind of handler.
    static bool IsAllowed(std::string_view address);

    // "market://details?id=" + applicationId.
    static std::string StorePageAddress(std::string_view applicationId);

    // Replaces what launches an allowed address (tests); an empty function
    // restores `xdg-open`.
    using Opener = std::function<bool(const std::string& address)>;
    static void SetOpener(Opener opener);
    static void Reset();
};

}  // namespace engine
