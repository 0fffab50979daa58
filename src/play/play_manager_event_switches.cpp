#include "board/play_manager.h"

// Both need the timed events' current seasonal and butterfly records, which
// the event calendar brings; until it does no such event is running for the
// level, so neither decoration is switched on.

bool PlayManager::SeasonalStickersEnabled() const {
    return false;
}

bool PlayManager::ButterfliesEnabled() const {
    return false;
}
