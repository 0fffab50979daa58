#pragma once

#include <optional>

// The catalogue's shorthand as the writer uses it: in the text, a letter
// right after a comma stands for a bubble kind. The game expands it when it
// reads the catalogue.
class LevelNotation {
  public:
    LevelNotation() = delete;

    // The letter that stands for a kind, if it has one.
    static std::optional<char> LetterFor(int kind);
};
