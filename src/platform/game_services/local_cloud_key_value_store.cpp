/*
 * Holds the keys in memory between one load and explicit saves. Getters and setters all go through
 * Keys, so whichever comes first triggers the load, and changes reach the file only through
 * Synchronize.
 */
#include "platform/game_services/local_cloud_key_value_store.h"

#include <string>

#include "engine/core/log.h"
#include "engine/io/storage.h"

namespace platform {

engine::Json& LocalCloudKeyValueStore::Keys() {
    if (keys_) return *keys_;
    // Set before the read, so each failure path below leaves an empty object and the load is not
    // tried again.
    keys_ = engine::Json::object();
    const auto text = engine::Storage::ReadTextResult(kFile);
    if (!text.ok()) {
        if (!text.missing()) {
            engine::Log::Warning("cloud key-value store unreadable, left as it is: " + text.error());
            unreadable_ = text.kind() == engine::ErrorKind::Io;
        }
        return *keys_;
    }
    auto parsed = engine::ParseJson(text.value());
    if (parsed.ok() && parsed.value().is_object()) {
        keys_ = std::move(parsed).value();
    } else {
        // Moved away because the next Synchronize writes to this name.
        const auto kept = engine::Storage::KeepDamaged(kFile);
        engine::Log::Warning("cloud key-value store damaged, kept aside as " + (kept.ok() ? kept.value() : kept.error()));
    }
    return *keys_;
}

const engine::Json* LocalCloudKeyValueStore::Find(std::string_view key) {
    const engine::Json& keys = Keys();
    const auto entry = keys.find(std::string(key));
    // Points into keys_, so it must not be held across a change; the getters copy the value out at
    // once.
    return entry != keys.end() ? &*entry : nullptr;
}

std::optional<std::string> LocalCloudKeyValueStore::GetString(std::string_view key) {
    const engine::Json* value = Find(key);
    if (value == nullptr || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

void LocalCloudKeyValueStore::SetString(std::string_view key, std::string_view value) {
    Keys()[std::string(key)] = std::string(value);
}

std::optional<std::int64_t> LocalCloudKeyValueStore::GetInt(std::string_view key) {
    const engine::Json* value = Find(key);
    // A value of another type reads as unset: 5 is returned, while 5.0 or "5" is not.
    if (value == nullptr || !value->is_number_integer()) return std::nullopt;
    return value->get<std::int64_t>();
}

void LocalCloudKeyValueStore::SetInt(std::string_view key, std::int64_t value) {
    Keys()[std::string(key)] = value;
}

bool LocalCloudKeyValueStore::Synchronize() {
    // Forces the load, which decides unreadable_; without it, a first call would test the flag
    // before the file was looked at.
    Keys();
    if (unreadable_) return false;
    return engine::Storage::WriteText(kFile, Keys().dump(2)).ok();
}

}  // namespace platform
