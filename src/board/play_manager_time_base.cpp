/*
 * Converts durations written for 60 frames per second into frames of the device's target rate and
 * back into seconds, and answers questions about the current level. Frame limits pass through
 * scaledFrameCount before they are compared with frameCounter, which counts device frames. Motion
 * is multiplied by fpsFactorPlay instead, so it covers the same distance per second at any target
 * rate.
 */
#include <cmath>

#include "board/game_state.h"
#include "board/grid_group_component.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "frame/game_manager.h"
#include "frame/helper.h"

namespace {

constexpr float kNominalFrameRate = 60;

bool OpenSpecialLevelIs(std::string_view name) {
    return GameManager::instance != nullptr && GameManager::instance->openSpecialLevel == name;
}

}  // namespace

float PlayManager::fpsFactor() {
    // Gives 2 at 30 frames per second and 0.5 at 120. It uses the target rate, so a slow frame
    // does not change it.
    return kNominalFrameRate / static_cast<float>(Helper::GetDeviceTargetFrameRate());
}

float PlayManager::fpsFactorPlay() const {
    // Play speed affects only what is multiplied by this; scaledFrameCount ignores it.
    return playSpeedFactor * fpsFactor();
}

int PlayManager::scaledFrameCount(int n) {
    return scaledFrameCount(static_cast<float>(n));
}

int PlayManager::scaledFrameCount(float n) {
    const float realFrames = n / fpsFactor();
    // Under the default rounding mode halves go to the even number: 5 frames at a target of 30
    // give 2.5, which becomes 2.
    return static_cast<int>(std::nearbyint(realFrames));
}

float PlayManager::scaledFrameCountToTime(float n) {
    // Takes device frames: 45 of them at a target of 30 are 1.5 seconds.
    return fpsFactor() * n / kNominalFrameRate;
}

float PlayManager::GetLastDelayedEffectPerformTimeSeconds() const {
    if (GS == nullptr || GS->delayedEffects.empty()) return 0;
    // Effects are keyed by due frame in ascending order, so the last entry is the latest.
    const int lastDue = GS->delayedEffects.rbegin()->first;
    return static_cast<float>(lastDue - GS->frameCounter) * fpsFactor() / kNominalFrameRate;
}

std::int32_t PlayManager::GetTimeStamp() {
    return Helper::getUTCTimeStamp();
}

int PlayManager::GetStarPowerAtBeginningOfLevel() const {
    return GS->starPowerAtBeginningOfLevel;
}

std::int64_t PlayManager::GetChampionsLeagueScore() const {
    // The cast comes before the multiplication so that the product is computed in 64 bits.
    return static_cast<std::int64_t>(GS->championsLeagueStageClears) * GetChampionsLeaguePointsPerStageClear();
}

bool PlayManager::TooEarlyToShowAdOnBackButton() const {
    if (GS == nullptr) return false;
    // 1800 nominal frames are 30 seconds.
    return GS->frameCounter <= scaledFrameCount(1800);
}

bool PlayManager::isDailyPuzzle() {
    return OpenSpecialLevelIs("dailyPuzzle");
}

bool PlayManager::isChampionsLeague() {
    return OpenSpecialLevelIs("championsLeague");
}

void PlayManager::levelQuitFreezeAndStop() {
    // This flag stops updateBulletBubbles and keeps trackTouch from firing; the board's rotation
    // is halted separately below.
    GS->gameOver = true;
    disableLaserCheckmark();
    if (engine::GameObject* group = GS->gridGroup.Get()) {
        if (auto* spin = group->GetComponent<gridGroupComponent>()) spin->rotationSpeed = 0;
    }
}

bool PlayManager::GetIsLightBackground() const {
    // Daily puzzle and league return false here, even when forcedLightBackground is set.
    if (GS == nullptr || !GS->gameLevel || isDailyPuzzle() || isChampionsLeague()) return false;
    const int level = *GS->gameLevel;
    return forcedLightBackground || level <= 22 || (level >= 166 && level <= 583);
}
