/*
 * Stores the fixed screen size and refresh rate it reports.
 */
#include "engine/backend/null/null_backend.h"

namespace engine {

NullBackend::NullBackend(int width, int height, int refreshRate)
    : width_(width), height_(height), refreshRate_(refreshRate) {}

}  // namespace engine
