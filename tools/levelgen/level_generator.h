#pragma once

#include <cstdint>

#include "board/play_manager.h"

// Builds the shipped level catalogue. Each level draws from its own random
// stream, seeded from the catalogue seed and its number, so the output is the
// same on every run and a change to one level leaves the others alone.
class LevelGenerator {
  public:
    LevelGenerator() = delete;

    static constexpr std::uint64_t kCatalogueSeed = 0x506F6D6265726C79ULL;

    static PlayManager::mylevel Generate(int number);
    static PlayManager::myworld GenerateCatalogue();
};
