// How many stars the level has earned so far: fewer bubbles left, more
// stars. The count never goes down while the level runs, so the HUD keeps
// the best value reached.

#include <algorithm>

#include "board/game_state.h"
#include "board/play_manager.h"

int PlayManager::getNumStars(std::optional<int> numBubbles) {
    // The league has no jewel to reach and no star bands.
    if (isChampionsLeague()) return 1;
    if (!numBubbles) {
        // Once the level is over its stars are settled.
        if (GS->gameOver) return GS->victoryStars;
        numBubbles = countTotalBubbles();
    }
    const int n = *numBubbles;
    const int stars = 1 + (n <= GS->starLimits / 2 ? 1 : 0) + (n == 0 ? 1 : 0);
    GS->victoryStars = std::max(GS->victoryStars, stars);
    return GS->victoryStars;
}
