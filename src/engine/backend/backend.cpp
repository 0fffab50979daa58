/*
 * Gives backends their defaults: captures are refused, and the frame fills the screen until an
 * area is set.
 */
#include "engine/backend/backend.h"

#include "engine/core/log.h"

namespace engine {

bool Backend::SaveRegion(const PixelRect& /*region*/, const std::filesystem::path& file) {
    Log::Error("No capture written to " + file.string() + ": this backend keeps no frame");
    return false;
}

PixelRect Backend::FrameArea() const {
    return frameArea_.value_or(PixelRect{0, 0, ScreenWidth(), ScreenHeight()});
}

bool Backend::SaveScreenshot(const std::filesystem::path& file) {
    const PixelRect area = FrameArea();
    // The region counts from the frame's own corner, so the area's x and y are left out.
    return SaveRegion({0, 0, area.width, area.height}, file);
}

}  // namespace engine
