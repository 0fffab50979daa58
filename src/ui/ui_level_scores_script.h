#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/ui/text.h"

// The play scene's line with the running score and the best score.
class UILevelScoresScript : public engine::Component {
  public:
    // From this best score on the line says "Best" rather than "High Score",
    // which would no longer fit beside such long numbers.
    static constexpr std::int64_t kShortBestLabelFrom = 100'000'000;

    engine::Text* scoreText = nullptr;
    engine::Text* bestText = nullptr;

    void SetScores(std::int64_t score, std::int64_t best);
};
