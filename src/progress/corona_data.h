#pragma once

#include <array>
#include <cstddef>

#include "engine/io/json.h"

namespace progress_records {

// The older version's progress file, read once for migration. Its level keys
// are "_N" and "_N_hiscore" after the text rewrite of the reader.
struct CoronaData {
    static constexpr std::size_t kLevelCount = 473;
    // The older version's whole file: a finished game takes a few dozen kilobytes.
    static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

    int boosterclassificationoutcome = 0;
    bool freeSuperSpinUsed = false;
    int previoustime = 0;
    int boostersused = 0;
    int installtimestamp = 0;
    int gems = 0;
    int spins = 0;
    bool noads = false;
    bool reviewAsked = false;
    int reviewAskTime = 0;
    bool previousFail = false;
    bool consentGiven = false;
    bool consentAsked = false;
    bool removeadsalreadypurchased = false;
    int lastPressCPButtonTime = 0;
    bool isMuted = false;
    // Index N - 1 holds level N ("_N" and "_N_hiscore").
    std::array<int, kLevelCount> stars{};
    std::array<int, kLevelCount> hiscores{};
    int Infinity = 0;
    int Infinity_hiscore = 0;
    int Infinity2 = 0;
    int Infinity2_hiscore = 0;
};

// Read only: the game never writes this format.
void from_json(const engine::Json& json, CoronaData& data);

}  // namespace progress_records
