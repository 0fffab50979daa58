#include "platform/services_settings.h"

#include <string>

#include "engine/core/log.h"
#include "engine/io/storage.h"

namespace platform {

std::optional<engine::Json> ServicesSettingsSection(std::string_view section) {
    const auto text = engine::Storage::ReadTextResult(kServicesSettingsFile);
    if (!text.ok()) {
        if (!text.missing()) engine::Log::Warning("services.json unreadable: " + text.error());
        return std::nullopt;
    }
    const auto parsed = engine::ParseJson(text.value());
    if (!parsed.ok()) {
        engine::Log::Warning("services.json is not JSON, ignored: " + parsed.error());
        return std::nullopt;
    }
    const engine::Json& root = parsed.value();
    if (!root.is_object()) return std::nullopt;
    const auto entry = root.find(std::string(section));
    if (entry == root.end() || !entry->is_object()) return std::nullopt;
    return *entry;
}

}  // namespace platform
