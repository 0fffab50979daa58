/*
 * Converts a region from float to whole pixels, makes the target folder and has the running
 * application's backend save the image. Each step before the backend call logs its own error and
 * ends the capture when it fails.
 */
#include "engine/device/screen_capture.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/io/file_system.h"

namespace engine {
namespace {

// Far beyond any screen, and small enough that sums stay in range.
constexpr float kLargestCoordinate = 1e8f;

std::optional<int> WholePixels(float value) {
    // This must precede the conversion, since lround has no defined result for NaN or huge values.
    // At the limit, x plus width comes to 2e8, which still fits a 32-bit int.
    if (!std::isfinite(value) || std::fabs(value) > kLargestCoordinate) return std::nullopt;
    return static_cast<int>(std::lround(value));
}

std::optional<PixelRect> ToPixels(const ScreenRect& region) {
    const auto x = WholePixels(region.x);
    const auto y = WholePixels(region.y);
    const auto width = WholePixels(region.width);
    const auto height = WholePixels(region.height);
    // One unusable field drops the whole region.
    if (!x || !y || !width || !height) return std::nullopt;
    return PixelRect{*x, *y, *width, *height};
}

}  // namespace

bool ScreenCapture::CaptureRegion(const ScreenRect& region, const std::filesystem::path& file) {
    Application* application = Application::Current();
    if (application == nullptr) {
        Log::Error("No capture written to " + file.string() + ": no application is running");
        return false;
    }
    const std::optional<PixelRect> pixels = ToPixels(region);
    if (!pixels) {
        Log::Error(fmt::format("No capture written to {}: the region {} is not on the screen", file.string(),
                               ToString(region)));
        return false;
    }
    // A bare file name has no parent, so there is no folder to create.
    if (file.has_parent_path()) {
        if (const WriteResult folder = io_detail::CreateFolders(file.parent_path()); !folder.ok()) {
            Log::Error("No capture written: " + folder.error());
            return false;
        }
    }
    // Nothing above tests for an empty region or one crossing the screen's edge, so that outcome
    // rests on SaveRegion.
    return application->backend().SaveRegion(*pixels, file);
}

std::filesystem::path ScreenCapture::CacheFolder() {
    std::filesystem::path base = io_detail::AbsolutePathFromEnvironment("XDG_CACHE_HOME");
    if (base.empty()) base = io_detail::HomeFolder() / ".cache";
    return base / "pomberly";
}

}  // namespace engine
