/*
 * Writes a catalogue as compact JSON-like text, one level per line, and reads such text back
 * through the level catalogue. Values that equal their type's default are left out, and layout
 * entries may shrink to single letters, so the text must be preprocessed before it is parsed.
 */
#include "levelgen/catalogue_text.h"

#include <fmt/format.h>

#include "board/level_catalogue.h"
#include "engine/io/json.h"
#include "levelgen/level_notation.h"

namespace {

// Looks at the last character to decide on a comma, so the text must already hold the opening
// brace of the object.
void Key(std::string& out, std::string_view key) {
    out += out.back() == '{' ? "\"" : ",\"";
    out += key;
    out += "\":";
}

void Number(std::string& out, std::string_view key, auto value) {
    // A zero is not written, so a reader has to take a missing number as 0.
    if (value == decltype(value){}) return;
    Key(out, key);
    out += fmt::format("{}", value);
}

void Numbers(std::string& out, std::string_view key, const std::vector<int>& values, bool shorthand) {
    Key(out, key);
    out += '[';
    for (std::size_t k = 0; k < values.size(); ++k) {
        // An entry right after the bracket is never expanded, so it stays a number.
        const auto letter = shorthand && k > 0 ? LevelNotation::LetterFor(values[k]) : std::nullopt;
        if (k > 0) out += ',';
        out += letter ? std::string(1, *letter) : std::to_string(values[k]);
    }
    out += ']';
}

std::string LevelLine(const PlayManager::mylevel& level) {
    std::string out = "{";
    Key(out, "level");
    out += std::to_string(level.level);
    Number(out, "numLayers", level.numLayers);
    Number(out, "numColors", level.numColors);
    Number(out, "skullProbability", level.skullProbability);
    Number(out, "iceProbability", level.iceProbability);
    Number(out, "rockProbability", level.rockProbability);
    Number(out, "zombieProbability", level.zombieProbability);
    Number(out, "spreadingIceProbability", level.spreadingIceProbability);
    Number(out, "holeProbability", level.holeProbability);
    Number(out, "numPunishmentBubbles", level.numPunishmentBubbles);
    // The starting bubbles are written as numbers throughout; only the layout uses the letters.
    if (level.startingNewBubbles) Numbers(out, "startingNewBubbles", *level.startingNewBubbles, false);
    Number(out, "friction", level.friction);
    if (level.lowFriction) {
        Key(out, "lowFriction");
        out += "true";
    }
    Number(out, "punishmentUpperLimit", level.punishmentUpperLimit);
    if (level.infinite) {
        Key(out, "infinite");
        out += "true";
    }
    if (level.name) {
        Key(out, "name");
        // The name is free text, so the JSON library adds the quotes and escapes.
        out += engine::Json(*level.name).dump();
    }
    if (level.layout) Numbers(out, "layout", *level.layout, true);
    out += '}';
    return out;
}

}  // namespace

std::string CatalogueText::Write(const PlayManager::myworld& world) {
    std::string out = "{\"levels\":[\n";
    const auto& levels = world.levels.value_or(std::vector<PlayManager::mylevel>{});
    for (std::size_t k = 0; k < levels.size(); ++k) {
        out += LevelLine(levels[k]);
        out += k + 1 < levels.size() ? ",\n" : "\n";
    }
    out += "]}\n";
    return out;
}

engine::Result<PlayManager::myworld> CatalogueText::Read(std::string_view text) {
    // The letters in a layout are not valid JSON, which is why preprocessing comes first.
    return LevelCatalogue::ParseAndName(LevelCatalogue::PreprocessLevelText(text));
}
