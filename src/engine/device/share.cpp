/*
 * Copies one file from the capture cache into the data folder and reports the outcome through a
 * callback. The copy runs synchronously, and a given completion is called once on success and
 * failure alike, with an empty target unless the file was shared.
 */
#include "engine/device/share.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/device/screen_capture.h"
#include "engine/io/file_system.h"
#include "engine/io/storage.h"

namespace engine {
namespace {

bool IsPlainFileName(std::string_view name) {
    // Keeps the name a single path component, since it is appended to both the cache folder and
    // "shared/".
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos;
}

ShareResult CopyToSharedFolder(std::string_view fileName) {
    if (!IsPlainFileName(fileName)) {
        Log::Error("Share: not a plain file name");
        return ShareResult::NotShared;
    }
    std::string name(fileName);
    // The whole file passes through memory, with 64 MiB given as the limit.
    Result<std::string> content = io_detail::ReadWholeFile(
        ScreenCapture::CacheFolder() / name,
        {.maxBytes = ScreenCapture::kMaxCaptureBytes, .within = ScreenCapture::CacheFolder()});
    if (!content.ok()) {
        Log::Error("Share: cannot read " + name + " in the cache folder");
        return ShareResult::NotShared;
    }
    if (!Storage::WriteText("shared/" + name, content.value()).ok()) {
        Log::Error("Share: cannot copy " + name + " to the shared folder");
        return ShareResult::NotShared;
    }
    return ShareResult::Shared;
}

}  // namespace

const char* ShareResultName(ShareResult result) {
    switch (result) {
        case ShareResult::Shared:
            return "Shared";
        case ShareResult::NotShared:
            return "NotShared";
        case ShareResult::Unknown:
            break;
    }
    return "Unknown";
}

void Share::ShareFile(std::string_view fileName, const Completion& onComplete) {
    ShareResult result = CopyToSharedFolder(fileName);
    // Calling an empty std::function throws, so this test lets callers pass none.
    if (onComplete) onComplete(result, result == ShareResult::Shared ? kDesktopTarget : "");
}

}  // namespace engine
