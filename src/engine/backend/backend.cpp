#include "engine/backend/backend.h"

#include "engine/core/log.h"

namespace engine {

bool Backend::SaveRegion(const PixelRect& /*region*/, const std::filesystem::path& file) {
    Log::Error("No capture written to " + file.string() + ": this backend keeps no frame");
    return false;
}

bool Backend::SaveScreenshot(const std::filesystem::path& file) {
    return SaveRegion({0, 0, ScreenWidth(), ScreenHeight()}, file);
}

}  // namespace engine
