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
    // any other address or when the opener cannot be started. An opener that
    // starts but then finds nothing to open the address with is found out on
    // a later frame: one log line then too. Every failure also goes to the
    // failure handler.
    static bool Open(std::string_view address);

    // Told of every address that could not be opened, on the main thread: at
    // once for a refused address or an opener that did not start, on a later
    // frame for an opener that gave up. None by default.
    using FailureHandler = std::function<void(const std::string& address)>;
    static void SetFailureHandler(FailureHandler handler);

    // Looks at the openers still running and reports those that gave up; the
    // frame loop calls it, tests may too.
    static void PollOpeners();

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
    // Back to `xdg-open`, no failure handler, no opener watched.
    static void Reset();
};

}  // namespace engine
