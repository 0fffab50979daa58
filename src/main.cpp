#include <string>

#include "build_settings.h"
#include "engine/core/log.h"

int main() {
    engine::Log::Info(std::string("Pomberly ") + BuildSettings::kVersion);
    return 0;
}
