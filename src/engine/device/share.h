#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class ShareResult { Unknown = 0, Shared = 1, NotShared = 2 };

// "Unknown", "Shared", "NotShared".
const char* ShareResultName(ShareResult result);

// The share sheet. The desktop has none: a shared file is copied into the
// data folder's "shared/" subfolder, which counts as shared to the target
// "shared folder". Files are shared from the application's temporary cache
// folder, where screen captures are written (ScreenCapture::CacheFolder).
class Share {
  public:
    using Completion = std::function<void(ShareResult result, const std::string& target)>;

    // Shares the cache-folder file fileName (a plain name). The completion runs
    // before this returns, with NotShared when the file cannot be read or
    // copied (logged).
    static void ShareFile(std::string_view fileName, const Completion& onComplete);

    // Target name reported for the desktop copy.
    static constexpr const char* kDesktopTarget = "shared folder";
};

}  // namespace engine
