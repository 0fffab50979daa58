/*
 * Finds one service's object in the tester's settings file, reading and parsing the file again on
 * each call. Failures become an empty result, which SectionRecord turns into the default record.
 */
#include "platform/services_settings.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/log.h"
#include "engine/io/storage.h"

namespace platform {

std::optional<engine::Json> ServicesSettings::Section(std::string_view key) {
    const auto text = engine::Storage::ReadTextResult(kFile);
    if (!text.ok()) {
        // A missing file is the normal case and stays silent; only one that is there but cannot be
        // read is logged.
        if (!text.missing()) engine::Log::Warning("services.json unreadable: " + text.error());
        return std::nullopt;
    }
    const auto parsed = engine::ParseJson(text.value());
    if (!parsed.ok()) {
        engine::Log::Warning("services.json is not JSON, ignored: " + parsed.error());
        return std::nullopt;
    }
    const engine::Json& root = parsed.value();
    // A root or entry of another type, such as a plain true under the key, gives none without a
    // log line.
    if (!root.is_object()) return std::nullopt;
    const auto entry = root.find(std::string(key));
    if (entry == root.end() || !entry->is_object()) return std::nullopt;
    return *entry;
}

void ServicesSettings::LogIgnored(std::string_view key, std::string_view why) {
    engine::Log::Warning(fmt::format("services.json: {} ignored: {}", key, why));
}

}  // namespace platform
