#pragma once

#include <string>
#include <string_view>

#include "board/play_manager.h"
#include "engine/io/result.h"

// The catalogue file: one JSON object {"levels": [...]}, one level per line,
// keys in the record's order, fields at their defaults left out, layout
// entries in the letter shorthand where a kind has a letter.
class CatalogueText {
  public:
    CatalogueText() = delete;

    // The file in the assets folder that the game's text resource "level" finds.
    static constexpr std::string_view kFileName = "level.json";

    static std::string Write(const PlayManager::myworld& world);
    // Reads the text as the game does: its notation rewrite, its parser and
    // its naming of the levels.
    static engine::Result<PlayManager::myworld> Read(std::string_view text);
};
