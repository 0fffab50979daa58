/*
 * Logs the reason before aborting, because std::abort runs no destructors or exit handlers.
 */
#include "engine/core/crash.h"

#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace engine {

void ForceCrash(std::string_view reason) {
    Log::Error("Fatal error: " + std::string(reason));
    std::abort();
}

}  // namespace engine
