/*
 * Turns the level catalogue text into level records and prepares them for play. The text is first
 * rewritten so that kind letters become numbers, then parsed and capped, and then unnamed levels
 * receive running numbers as names, by which they are looked up. ParseAndNameShared keeps the last
 * result, so the same text is not parsed twice in a row. ApplyOverrides and MakePlayable change a
 * level in place and therefore need a copy of one from the shared, constant world.
 */
#include "board/level_catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "board/level_catalogue_reader.h"
#include "engine/core/random.h"
#include "engine/io/resources.h"
#include "frame/debug_console.h"

namespace {

using BN = PlayManager::BN;

// The kind each notation letter stands for; -1 for characters that are
// copied unchanged.
constexpr std::array<int, 128> MakeNotation() {
    // Indexed by character code. Digits, signs, brackets and letters without an entry keep -1 and
    // so stay as written.
    std::array<int, 128> kinds{};
    kinds.fill(-1);
    kinds['A'] = BN::ChainStrength1;
    kinds['B'] = BN::Bomb;
    kinds['C'] = BN::IceBomb;
    kinds['D'] = BN::BirdHouse;
    kinds['E'] = BN::FlashBomb;
    kinds['F'] = BN::HoneyComb;
    kinds['G'] = BN::Cloud;
    kinds['H'] = BN::Honey;
    kinds['I'] = BN::BlackHole;
    kinds['K'] = BN::TNT;
    kinds['L'] = BN::LockIce;
    kinds['M'] = BN::ColorBomb;
    kinds['N'] = BN::EyeBall;
    kinds['O'] = BN::PaintBubble;
    kinds['P'] = BN::WoodStrength1;
    kinds['Q'] = BN::MagicChain;
    kinds['R'] = BN::RainbowIce;
    kinds['S'] = BN::GreenIce;
    kinds['T'] = BN::DoubleIce;
    kinds['U'] = BN::ExclamationBubble;
    kinds['V'] = BN::BubbleWrap;
    kinds['W'] = BN::RainbowBomb;
    kinds['Z'] = BN::Zombie;
    kinds['a'] = BN::ChainStrength2;
    kinds['i'] = BN::WoodStrength4;
    kinds['o'] = BN::WoodStrength3;
    kinds['p'] = BN::WoodStrength2;
    kinds['s'] = BN::ChainStrength3;
    kinds['x'] = BN::RandomBubble;
    kinds['y'] = BN::Ice;
    kinds['z'] = BN::Origin;
    return kinds;
}

constexpr std::array<int, 128> kNotation = MakeNotation();

// The cast matters where char is signed: a byte above 127 would become a negative index. As
// unsigned it falls outside the table and yields -1.
int NotationKind(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < kNotation.size() ? kNotation[code] : -1;
}

bool IsKnownKind(int kind) {
    return kind >= 0 && kind < PlayManager::kKindCount;
}

// Lower end of the draw in DrawEarlierLevel.
constexpr int kLowestRandomEarlierLevel = 4;
constexpr int kMaxColours = 6;
// The six neighbour offsets (row, column) in the board's fixed order.
constexpr std::array<std::array<int, 2>, 6> kNeighbourOffsets{
    {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {1, -1}, {-1, 1}}};

// Falls back on the level field for a level without a name. That is the case for warnings given
// during Parse, as names are assigned afterwards.
std::string LevelLabel(const PlayManager::mylevel& level) {
    return "Level " + level.name.value_or(std::to_string(level.level));
}

// The row and column of the last Origin entry, scanning row by row.
std::optional<std::array<int, 2>> FindOrigin(const std::vector<int>& layout, int side) {
    // Reads side * side entries, so the caller must have made sure that the layout has that many.
    std::optional<std::array<int, 2>> origin;
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            if (layout[static_cast<std::size_t>(r * side + c)] == BN::Origin)
                origin = std::array<int, 2>{r, c};
        }
    }
    return origin;
}

// Needs level.layout to be set. Adds one error for each bubble with too high a colour, but at most
// one about the origin.
void CheckOneLayout(const PlayManager::mylevel& level, int n, std::vector<std::string>& errors) {
    const std::vector<int>& layout = *level.layout;
    const std::string prefix = "ERROR in level " + std::to_string(n);
    for (int v : layout) {
        // Compares the kind number itself with the number of colours, so only the plain bubbles
        // Bubble1 to Bubble6 are tested; special kinds pass.
        if (v >= BN::Bubble1 && v <= BN::Bubble6 && v > level.numColors)
            errors.push_back(prefix + ", bubble has color higher than numColors");
    }
    const int side = LevelCatalogue::LayoutSide(level);
    // A short layout cannot be scanned as a square; the set-up drops it.
    const bool complete = static_cast<std::size_t>(side) * static_cast<std::size_t>(side) <= layout.size();
    const std::optional<std::array<int, 2>> origin =
        side >= 1 && complete ? FindOrigin(layout, side) : std::nullopt;
    if (!origin) {
        errors.push_back(prefix + ", no origin bubble");
        return;
    }
    for (const auto& [dr, dc] : kNeighbourOffsets) {
        const int r = (*origin)[0] + dr;
        const int c = (*origin)[1] + dc;
        // An origin at the edge has fewer than six neighbours inside the square. Without this test
        // a column of -1 would read the end of the row before.
        if (r < 0 || r >= side || c < 0 || c >= side) continue;
        if (layout[static_cast<std::size_t>(r * side + c)] != BN::Empty) {
            errors.push_back(prefix + ", origin bubble has nonzero neighbour");
            return;
        }
    }
}

}  // namespace

// Replaces a notation letter only when it directly follows a comma, so a letter after a bracket or
// a space stays as it is. In "[0,B,0]" the B becomes the number of BN::Bomb. Text that was already
// rewritten comes out unchanged, because its commas are followed by digits where the letters were.
std::string LevelCatalogue::PreprocessLevelText(std::string_view text) {
    std::string out;
    // A letter can grow into several digits, so a quarter more is reserved; this only saves
    // reallocations and is no limit.
    out.reserve(text.size() + text.size() / 4);
    for (std::size_t k = 0; k < text.size(); ++k) {
        out.push_back(text[k]);
        if (text[k] != ',' || k + 1 >= text.size()) continue;
        const int kind = NotationKind(text[k + 1]);
        if (kind < 0) continue;
        out += std::to_string(kind);
        // Steps over the letter, which the number just written replaces.
        ++k;
    }
    return out;
}

// The result is already rewritten and can go straight to Parse; none means the resource did not
// load, which has been logged.
std::optional<std::string> LevelCatalogue::LoadBuiltInText() {
    const std::optional<std::string> text = engine::Resources::LoadText("level");
    if (!text) {
        DebugConsole::LogError("The level catalogue \"level\" could not be loaded");
        return std::nullopt;
    }
    return PreprocessLevelText(*text);
}

namespace {

// Caps from above only; zero and negative values pass and are left to MakePlayable where it
// handles them. The warning is built before the assignment because it quotes the old value.
void LowerTo(int& field, int highest, const char* name, const PlayManager::mylevel& level) {
    if (field <= highest) return;
    DebugConsole::LogWarning(LevelLabel(level) + ": " + name + " " + std::to_string(field) + " is above " +
                             std::to_string(highest) + "; using " + std::to_string(highest));
    field = highest;
}

}  // namespace

// Expects rewritten text. A failed read, or a catalogue without a levels list, is returned as it
// is, so callers must still test levels after a success.
engine::Result<PlayManager::myworld> LevelCatalogue::Parse(std::string_view preprocessedText) {
    auto parsed = LevelCatalogueReader::Read(preprocessedText);
    if (!parsed.ok() || !parsed.value().levels) return parsed;
    std::vector<PlayManager::mylevel>& levels = *parsed.value().levels;
    // Too many levels reject the whole catalogue, while an excessive punishment value below is
    // merely lowered.
    if (levels.size() > kMaxLevels) {
        return engine::Result<PlayManager::myworld>::Failure(
            engine::ErrorKind::Type,
            "levels: " + std::to_string(levels.size()) + " levels, more than " + std::to_string(kMaxLevels));
    }
    for (PlayManager::mylevel& level : levels) {
        LowerTo(level.punishmentUpperLimit, kMaxPunishmentUpperLimit, "punishmentUpperLimit", level);
        LowerTo(level.numPunishmentBubbles, kMaxPunishmentBubbles, "numPunishmentBubbles", level);
    }
    return parsed;
}

engine::Result<PlayManager::myworld> LevelCatalogue::ParseAndName(std::string_view preprocessedText) {
    auto parsed = Parse(preprocessedText);
    if (parsed.ok()) NameLevels(parsed.value());
    return parsed;
}

namespace {

// The text is the key for the world beside it; a null world means that nothing has been kept yet.
struct ParsedCatalogue {
    std::string text;
    std::shared_ptr<const PlayManager::myworld> world;
};

// A single entry shared by all callers; a different text replaces it.
ParsedCatalogue& LastParsedCatalogue() {
    static ParsedCatalogue last;
    return last;
}

}  // namespace

engine::Result<std::shared_ptr<const PlayManager::myworld>> LevelCatalogue::ParseAndNameShared(
    const std::string& preprocessedText) {
    using SharedResult = engine::Result<std::shared_ptr<const PlayManager::myworld>>;
    ParsedCatalogue& last = LastParsedCatalogue();
    // The whole text is compared, so a hit cannot come from a mere resemblance. The world is
    // tested first because a fresh entry has none to return.
    if (last.world && last.text == preprocessedText) return SharedResult::Success(last.world);
    auto parsed = ParseAndName(preprocessedText);
    // Returns before the entry is touched, so a text that fails to parse leaves the last good
    // catalogue in place.
    if (!parsed.ok()) return SharedResult::Failure(parsed.kind(), parsed.error());
    last.text = preprocessedText;
    // Levels that still hold the previous world keep it alive through their own shared pointer.
    last.world = std::make_shared<const PlayManager::myworld>(std::move(parsed).value());
    return SharedResult::Success(last.world);
}

void LevelCatalogue::ResetRunState() {
    // Drops only the kept entry; a world still held elsewhere lives on.
    LastParsedCatalogue() = ParsedCatalogue{};
}

int LevelCatalogue::LastNumberedLevel(const PlayManager::myworld& world) {
    int last = 0;
    if (!world.levels) return last;
    for (const PlayManager::mylevel& level : *world.levels) {
        // Counts a level only if its name is its own number: level 7 named "7" counts, level 7
        // named "bonus" does not. Unnamed levels are skipped, so NameLevels should have run; with
        // no match the result is 0.
        if (level.name && *level.name == std::to_string(level.level)) last = std::max(last, level.level);
    }
    return last;
}

// The counter advances for unnamed levels only: unnamed, "bonus", unnamed becomes "1", "bonus",
// "2". The level field is overwritten to match the new name. A second run changes nothing, as
// every level then has a name.
void LevelCatalogue::NameLevels(PlayManager::myworld& world) {
    if (!world.levels) return;
    std::int32_t counter = 0;
    for (PlayManager::mylevel& level : *world.levels) {
        if (level.name) continue;
        counter += 1;
        level.name = std::to_string(counter);
        level.level = counter;
    }
}

// Returns the first exact match. The pointer refers into world.levels, so it is valid only while
// that world exists and its list is not changed.
const PlayManager::mylevel* LevelCatalogue::FindLevelWithName(const PlayManager::myworld& world,
                                                              std::string_view name) {
    if (!world.levels) return nullptr;
    for (const PlayManager::mylevel& level : *world.levels) {
        if (level.name && *level.name == name) return &level;
    }
    return nullptr;
}

// Entries are matched by level number, not by name, and 0 in a field means "leave as it is". If
// two entries for the level give numColors 4 and then 5, the later one wins. The values are copied
// without range checks, so MakePlayable has to run afterwards to catch a numColors of 9.
void LevelCatalogue::ApplyOverrides(PlayManager::mylevel& level, const PlayManager::myworld& overrides) {
    if (!overrides.levels) return;
    for (const PlayManager::mylevel& entry : *overrides.levels) {
        if (entry.level != level.level) continue;
        if (entry.numPunishmentBubbles != 0) level.numPunishmentBubbles = entry.numPunishmentBubbles;
        if (entry.punishmentUpperLimit != 0) level.punishmentUpperLimit = entry.punishmentUpperLimit;
        if (entry.numColors != 0) level.numColors = entry.numColors;
    }
}

int LevelCatalogue::LayoutSide(const PlayManager::mylevel& level) {
    if (!level.layout) return 0;
    // Rounds to the nearest side, so the square can be larger than the list: 10 entries give 3 and
    // one is left over, 8 entries also give 3 although 9 would be needed. Callers compare side *
    // side with the size before indexing.
    return static_cast<int>(std::nearbyint(std::sqrt(static_cast<double>(level.layout->size()))));
}

// Repairs the level in place instead of refusing it. A layout that cannot be used is dropped, and
// the remaining fields are still put right.
void LevelCatalogue::MakePlayable(PlayManager::mylevel& level) {
    const std::string label = LevelLabel(level);
    if (level.numColors < 1 || level.numColors > kMaxColours) {
        // Goes to the nearer end of the range: 0 becomes 1 and 9 becomes 6.
        const int clamped = std::clamp(level.numColors, 1, kMaxColours);
        DebugConsole::LogWarning(label + ": numColors " + std::to_string(level.numColors) +
                                 " is outside 1..6; using " + std::to_string(clamped));
        level.numColors = clamped;
    }
    if (level.punishmentUpperLimit <= 0) {
        DebugConsole::LogWarning(label + ": punishmentUpperLimit " +
                                 std::to_string(level.punishmentUpperLimit) +
                                 " would never let a punishment wave end; using 1");
        level.punishmentUpperLimit = 1;
    }
    if (level.friction >= 1) {
        DebugConsole::LogWarning(label + ": friction " + std::to_string(level.friction) +
                                 " would never stop a spin; ignored");
        level.friction = 0;
    }
    if (level.layout) {
        const auto side = static_cast<std::size_t>(LayoutSide(level));
        // Only a list too short for its square is dropped; surplus entries at the end do no harm
        // to indexing by row and column.
        if (side * side > level.layout->size()) {
            DebugConsole::LogWarning(label + ": layout of " + std::to_string(level.layout->size()) +
                                     " entries is shorter than its square; ignored");
            level.layout.reset();
        } else {
            for (int& kind : *level.layout) {
                // An unknown kind leaves a gap in the board, so the positions of the other entries
                // do not shift.
                if (!IsKnownKind(kind)) kind = BN::Empty;
            }
        }
    }
    if (level.startingNewBubbles) {
        for (int& kind : *level.startingNewBubbles) {
            // Here -1 is a permitted entry and also replaces unknown kinds, unlike in the layout,
            // where they become Empty. The queue keeps its length.
            if (kind != -1 && !IsKnownKind(kind)) kind = -1;
        }
    }
}

std::vector<std::string> LevelCatalogue::CheckLayouts(const PlayManager::myworld& world) {
    std::vector<std::string> errors;
    if (!world.levels) return errors;
    // Counts every level from 1, including those without a layout, so the number in a message is
    // the position in the list and can differ from the level's name.
    int n = 0;
    for (const PlayManager::mylevel& level : *world.levels) {
        n += 1;
        if (level.layout) CheckOneLayout(level, n, errors);
    }
    return errors;
}

int LevelCatalogue::DrawEarlierLevel(int highestCompletedLevel) {
    // Raising the upper end to at least 4 keeps the bounds in order for a new player: after level
    // 2 the call gets 4 and 5, after level 10 it gets 4 and 11.
    const int upper = std::max(highestCompletedLevel, kLowestRandomEarlierLevel);
    return engine::Random::Range(kLowestRandomEarlierLevel, upper + 1);
}
