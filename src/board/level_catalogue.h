#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/play_manager.h"
#include "engine/io/result.h"

// The pure rules of the level catalogue: its compact notation, parsing,
// naming, look-up, the remote overrides and the checks that keep a level
// playable. PlayManager's catalogue methods put them together with the live
// play state.
class LevelCatalogue {
  public:
    LevelCatalogue() = delete;

    // Far beyond any catalogue: more levels refuse the whole text.
    static constexpr std::size_t kMaxLevels = 10000;
    // The longest queue and the largest punishment wave a level may ask for;
    // the shipped levels stay below half of each, and more would stall the
    // queue's refill and flood the board.
    static constexpr int kMaxPunishmentUpperLimit = 20;
    static constexpr int kMaxPunishmentBubbles = 40;

    // Rewrites the letter after each comma into the number of the kind it
    // stands for; every other character is copied.
    static std::string PreprocessLevelText(std::string_view text);

    // The built-in catalogue, the text resource "level", rewritten; none
    // (logged) when it cannot be loaded.
    static std::optional<std::string> LoadBuiltInText();

    // Parses already rewritten text. A text of more than kMaxLevels levels is
    // refused; a queue length or punishment wave above its maximum is lowered
    // to it, logged. Zeros stay, as overrides use them for "unchanged".
    static engine::Result<PlayManager::myworld> Parse(std::string_view preprocessedText);

    // Parses already rewritten text and names its levels.
    static engine::Result<PlayManager::myworld> ParseAndName(std::string_view preprocessedText);

    // ParseAndName, kept for the run: the same text answers the same parsed
    // world without parsing again, since every level set-up reads the whole
    // catalogue. A failure is not kept.
    static engine::Result<std::shared_ptr<const PlayManager::myworld>> ParseAndNameShared(
        const std::string& preprocessedText);

    // Forgets the world kept by ParseAndNameShared.
    static void ResetRunState();

    // Unnamed levels get the next number as their name and level number;
    // named levels keep theirs and do not advance the count.
    static void NameLevels(PlayManager::myworld& world);

    // The highest level number of a level named by its number (as NameLevels
    // names them); 0 when there is none.
    static int LastNumberedLevel(const PlayManager::myworld& world);

    // The first level of that name in catalogue order; null when none.
    static const PlayManager::mylevel* FindLevelWithName(const PlayManager::myworld& world,
                                                         std::string_view name);

    // Copies each non-zero override of the entries naming level.level over
    // the level, entry by entry, so later entries win field by field.
    static void ApplyOverrides(PlayManager::mylevel& level, const PlayManager::myworld& overrides);

    // The side of a layout's square (its length's square root, halves to
    // even); 0 for no layout.
    static int LayoutSide(const PlayManager::mylevel& level);

    // Mends what would break the board or hang the game, each logged:
    // numColors is clamped to 1..6, a punishmentUpperLimit of 0 or less
    // becomes 1, a friction of 1 or more is dropped, a layout shorter than its
    // square is dropped, layout kinds outside the known ones become empty and
    // starting queue kinds outside them are drawn at random.
    static void MakePlayable(PlayManager::mylevel& level);

    // The debug check of every layout (colours above numColors, the origin
    // and its empty neighbours): one error text per finding; changes nothing.
    static std::vector<std::string> CheckLayouts(const PlayManager::myworld& world);

    // The daily puzzle's and each champions-league stage's level: a uniform
    // draw from 4 to max(highestCompleted, 4), so the range never reverses.
    static int DrawEarlierLevel(int highestCompletedLevel);
};
