/*
 * Star power is enabled once level 28 is completed; without progress it stays off.
 */
#include "play/star_power_helper.h"

#include "progress/progress_manager.h"

bool StarPowerHelper::IsStarPowerEnabled() {
    const ProgressManager* progress = ProgressManager::Instance();
    return progress != nullptr && progress->GetHighestCompletedLevel() >= unlockAfterLevel;
}
