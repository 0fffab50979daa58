/*
 * Finds a kind's letter by scanning a fixed table, and returns nothing for a kind without an
 * entry.
 */
#include "levelgen/level_notation.h"

#include <array>
#include <utility>

namespace {

// Case matters: 'I' is 40 but 'i' is 28. Each kind appears once, so the scan has one possible
// answer.
constexpr std::array<std::pair<char, int>, 31> kLetters{{
    {'A', 30}, {'B', 15}, {'C', 21}, {'D', 37}, {'E', 33}, {'F', 38}, {'G', 19}, {'H', 20},
    {'I', 40}, {'K', 29}, {'L', 23}, {'M', 35}, {'N', 41}, {'O', 34}, {'P', 25}, {'Q', 36},
    {'R', 18}, {'S', 16}, {'T', 17}, {'U', 22}, {'V', 39}, {'W', 24}, {'Z', 14}, {'a', 31},
    {'i', 28}, {'o', 27}, {'p', 26}, {'s', 32}, {'x', 12}, {'y', 8},  {'z', 13},
}};

}  // namespace

std::optional<char> LevelNotation::LetterFor(int kind) {
    for (const auto& [letter, candidate] : kLetters) {
        if (candidate == kind) return letter;
    }
    return std::nullopt;
}
