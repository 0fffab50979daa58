// The laser sight's level start: its objects, the laser mode and the
// store's laser timers, which the level's start and its save depend on.

#include "board/game_state.h"
#include "board/play_manager.h"
#include "frame/pregame_booster_string_enum.h"
#include "progress/progress_manager.h"

void PlayManager::initLaser() {
    createLaserSight();
    ProgressManager& progress = *ProgressManager::Instance();
    const bool resuming = GS->shouldLoadInSaveGame;
    const bool unlimited = progress.IsInfiniteLaserOn();
    if (!resuming && progress.GetShouldStartNextLevelWithLaserDueToPersistentLaser()) {
        GS->laserMode = true;
        GS->startedWithPersistentLaser = true;
    }
    if (!resuming && unlimited) {
        GS->laserMode = true;
        GS->startedWithInfiniteLaser = true;
    }
    if (!unlimited) progress.ResetInfiniteLaserTimestamps();
    for (const PregameBoosterStringEnum* booster :
         {&PregameBoosterStringEnum::Bomb, &PregameBoosterStringEnum::FlashBomb,
          &PregameBoosterStringEnum::ColorBomb}) {
        if (!progress.IsInfinitePregameBoosterOn(*booster))
            progress.ResetInfinitePregameBoosterTimestamps(*booster);
    }
    if (!resuming && !unlimited) progress.SetShouldStartNextLevelWithLaserDueToPersistentLaser(false);
}
