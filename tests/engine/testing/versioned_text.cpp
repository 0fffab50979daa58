/*
 * Builds large texts that are a pure function of a version number, so a reader can detect a
 * partial or mixed write.
 */
#include "engine/testing/versioned_text.h"

#include <cstddef>

#include "engine/io/json.h"

namespace engine::testing {
namespace {

constexpr std::size_t kPayloadSize = 256 * 1024;

}  // namespace

std::string VersionText(std::int64_t version) {
    Json json = Json::object();
    json["version"] = version;
    // Version 27 fills the payload with 'b', as version 1 does; the version field still differs.
    json["payload"] = std::string(kPayloadSize, static_cast<char>('a' + version % 26));
    return json.dump();
}

std::optional<std::int64_t> CompleteVersion(const std::string& text) {
    const auto json = ParseJson(text);
    if (!json.ok() || !json.value().contains("version")) return std::nullopt;
    const auto version = json.value()["version"].get<std::int64_t>();
    // Rebuilds the whole text and compares every byte.
    if (text != VersionText(version)) return std::nullopt;
    return version;
}

}  // namespace engine::testing
