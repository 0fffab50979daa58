#pragma once

#include <optional>
#include <string_view>

#include "engine/io/json.h"

namespace platform {

// "services.json" in the data folder: how a tester makes the local outside
// services fail or shift, one top-level object per service. Read anew at every
// call, so an edit takes effect while the game runs.
class ServicesSettings {
  public:
    static constexpr const char* kFile = "services.json";

    // The object under that key; none when the file is missing, unreadable,
    // not JSON (both logged) or has no such object.
    static std::optional<engine::Json> Section(std::string_view key);

    // The section's record; the default record when nothing (or nothing
    // readable, logged) is set.
    template <class Record>
    static Record SectionRecord(std::string_view key) {
        const auto section = Section(key);
        if (!section) return {};
        auto record = engine::FromJson<Record>(*section);
        if (!record.ok()) {
            LogIgnored(key, record.error());
            return {};
        }
        return record.value();
    }

    static void LogIgnored(std::string_view key, std::string_view why);
};

}  // namespace platform
