#include "engine/backend/null/null_backend.h"

#include "engine/core/log.h"

namespace engine {

NullBackend::NullBackend(int width, int height, int refreshRate)
    : width_(width), height_(height), refreshRate_(refreshRate) {}

bool NullBackend::SaveScreenshot(const std::filesystem::path& file) {
    Log::Error("No screenshot of " + file.string() + ": the headless backend draws nothing");
    return false;
}

}  // namespace engine
