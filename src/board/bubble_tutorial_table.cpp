/*
 * Turns the tutorial JSON into typed definitions, all or nothing. LoadBuiltIn fetches the text and
 * passes it to Read, which checks each entry through Integer and Field and returns the first
 * problem as a failure. LoadBuiltIn then logs that failure and returns none.
 */
#include "board/bubble_tutorial_table.h"

#include <string>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/io/resources.h"

namespace {

// Writes error only on failure, so after a success the caller's message is unchanged.
std::optional<std::string> Field(const engine::Json& entry, const char* key, std::string& error) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_string()) {
        error = std::string("missing text \"") + key + "\"";
        return std::nullopt;
    }
    return found->get<std::string>();
}

// Accepts only numbers stored as integers, so 5.0 and "5" both fail.
std::optional<int> Integer(const engine::Json& entry, const char* key, std::string& error) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_number_integer()) {
        error = std::string("missing whole number \"") + key + "\"";
        return std::nullopt;
    }
    return found->get<int>();
}

}  // namespace

engine::Result<std::vector<BubbleTutorialTable::Definition>> BubbleTutorialTable::Read(std::string_view text) {
    using Outcome = engine::Result<std::vector<Definition>>;
    auto parsed = engine::ParseJson(text);
    if (!parsed.ok()) return Outcome::Failure(parsed.kind(), parsed.error());
    const engine::Json& root = parsed.value();
    // The contains check must come before the indexing: root is const, so access cannot add a
    // missing key.
    if (!root.is_object() || !root.contains("bubbleTutorialDefinitions") ||
        !root["bubbleTutorialDefinitions"].is_array()) {
        return Outcome::Failure(engine::ErrorKind::Type, "no array \"bubbleTutorialDefinitions\"");
    }
    std::vector<Definition> definitions;
    for (const engine::Json& entry : root["bubbleTutorialDefinitions"]) {
        std::string error = "not an object";
        // Each lookup runs only if the one before it succeeded, so error keeps the first problem
        // and a filled sprite proves that all five fields are there. If the second entry lacks
        // levelNum, the message reads: entry 2: missing whole number "levelNum".
        const auto numCode = entry.is_object() ? Integer(entry, "numCode", error) : std::nullopt;
        const auto levelNum = numCode ? Integer(entry, "levelNum", error) : std::nullopt;
        const auto name = levelNum ? Field(entry, "name", error) : std::nullopt;
        const auto description = name ? Field(entry, "description", error) : std::nullopt;
        const auto sprite = description ? Field(entry, "sprite", error) : std::nullopt;
        if (!sprite) {
            return Outcome::Failure(engine::ErrorKind::Type,
                                    "entry " + std::to_string(definitions.size() + 1) + ": " + error);
        }
        // The values are matched by position, so their order must follow the fields of
        // BubbleTutorialDefinition.
        definitions.push_back({static_cast<PlayManager::BN>(*numCode), *levelNum, *name, *description, *sprite});
    }
    return Outcome::Success(std::move(definitions));
}

// An empty array in the resource gives an empty table, which is a different result from none.
std::optional<std::vector<BubbleTutorialTable::Definition>> BubbleTutorialTable::LoadBuiltIn() {
    const std::optional<std::string> text = engine::Resources::LoadText("bubble_tutorials");
    if (!text) {
        engine::Log::Warning("No bubble tutorials: the resource \"bubble_tutorials\" is missing");
        return std::nullopt;
    }
    auto table = Read(*text);
    if (!table.ok()) {
        engine::Log::Error("The bubble tutorials could not be read: " + table.error());
        return std::nullopt;
    }
    return std::move(table).value();
}
