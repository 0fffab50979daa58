/*
 * Switches the level's laser off unless unlimited laser time is running.
 */
#include "board/game_state.h"
#include "board/play_manager.h"
#include "progress/progress_manager.h"

void PlayManager::disableLaserCheckmark() {
    if (!ProgressManager::Instance()->IsInfiniteLaserOn()) GS->laserMode = false;
}
