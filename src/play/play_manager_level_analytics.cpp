// The parameters every analytics event about a level in progress carries,
// and the level-end events of a failed or quit level.

#include <string>
#include <vector>

#include "board/game_state.h"
#include "board/play_manager.h"
#include "frame/firebase_helper.h"
#include "progress/progress_manager.h"

namespace {

using Parameters = std::vector<platform::AnalyticsParameter>;

// How the level began outranks what happened in it. A level started with unlimited laser reports
// "Infinite" even if lasersused is 1, and one started with a laser kept from before reports
// "Persistent" with lasersused at 0.
const char* LaserUsedType(const PlayManager::gameState& gs) {
    if (gs.startedWithInfiniteLaser) return "Infinite";
    if (gs.startedWithPersistentLaser) return "Persistent";
    if (gs.lasersused > 0) return "Normal";
    return "None";
}

// ExecutePregameBoosters can record a booster as both unlimited and activated; unlimited wins
// then.
const char* PregameBoosterUsedType(bool infinite, int count) {
    if (infinite) return "Infinite";
    if (count > 0) return "Normal";
    return "None";
}

// Counts frames of play, not clock time, scaled by fpsFactor to a base of 60 per second. With a
// factor of 2, 900 frames give 2 * 900 / 60 = 30 seconds.
double PlaytimeSeconds(const PlayManager::gameState& gs) {
    return static_cast<double>(PlayManager::fpsFactor()) * gs.frameCounter / 60.0;
}

}  // namespace

// Takes a snapshot of the level, so counters such as spinsused must be raised before the call if
// the event is to include them. GS has to exist.
std::vector<platform::AnalyticsParameter> PlayManager::getLevelEventParameters() const {
    const gameState& gs = *GS;
    const bool special = isDailyPuzzle() || isChampionsLeague();
    ProgressManager& progress = *ProgressManager::Instance();
    // In a daily puzzle or league game the active level is still the map level, whose stars have
    // nothing to do with this board, so 0 is sent.
    const int stars = special ? 0 : progress.GetStarCount(progress.GetActiveLevel());
    using P = FirebaseHelper;
    // New stars are reported only once the victory is set; a failed or quit level sends 0 whatever
    // the field holds. The type names are string literals, so the views made from them stay valid.
    return Parameters{
        P::FirebaseParameter("playtimeSinceLevelStart", PlaytimeSeconds(gs)),
        P::FirebaseParameter("currentLevelStars", stars),
        P::FirebaseParameter("isFirstAttempt", gs.isFirstAttemptOfLevel ? 1 : 0),
        P::FirebaseParameter("newStarsCollected", gs.gameVictory ? gs.newStarsCollectedAtVictory : 0),
        P::FirebaseParameter("boostersUsedCount_spin", gs.spinsused),
        P::FirebaseParameter("boostersUsedCount_laser", gs.lasersused),
        P::FirebaseParameter("boostersUsedCount_meteor", gs.meteorsused),
        P::FirebaseParameter("shotsUsed", gs.shots),
        P::FirebaseParameter("starPowerLevel", gs.starPowerAtBeginningOfLevel),
        P::FirebaseParameter("laserUsedType", std::string_view(LaserUsedType(gs))),
        P::FirebaseParameter("pregameBoosterUsedType_bomb",
                             std::string_view(PregameBoosterUsedType(gs.pregameBoosterUsedInfinite_bomb,
                                                                     gs.pregameBoosterUsedCount_bomb))),
        P::FirebaseParameter("pregameBoosterUsedType_flashBomb",
                             std::string_view(PregameBoosterUsedType(gs.pregameBoosterUsedInfinite_flashBomb,
                                                                     gs.pregameBoosterUsedCount_flashBomb))),
        P::FirebaseParameter("pregameBoosterUsedType_colorBomb",
                             std::string_view(PregameBoosterUsedType(gs.pregameBoosterUsedInfinite_colorBomb,
                                                                     gs.pregameBoosterUsedCount_colorBomb))),
    };
}

// The league's own set: stage clears, score, high score and level index take the place of stars,
// first attempt, star power and pregame boosters. Keys shared with getLevelEventParameters carry
// the same values, so a change to one of them belongs in both lists.
std::vector<platform::AnalyticsParameter> PlayManager::getChampionsLeagueLevelEventParameters() const {
    const gameState& gs = *GS;
    using P = FirebaseHelper;
    return Parameters{
        P::FirebaseParameter("playtimeSinceLevelStart", PlaytimeSeconds(gs)),
        P::FirebaseParameter("boostersUsedCount_spin", gs.spinsused),
        P::FirebaseParameter("boostersUsedCount_laser", gs.lasersused),
        P::FirebaseParameter("boostersUsedCount_meteor", gs.meteorsused),
        P::FirebaseParameter("shotsUsed", gs.shots),
        P::FirebaseParameter("laserUsedType", std::string_view(LaserUsedType(gs))),
        P::FirebaseParameter("championsLeagueStageClears", gs.championsLeagueStageClears),
        P::FirebaseParameter("championsLeagueScore", GetChampionsLeagueScore()),
        P::FirebaseParameter("championsLeagueHighScore",
                             ProgressManager::Instance()->GetChampionsLeagueHighScore()),
        P::FirebaseParameter("championsLeagueLevelIndex", gs.championsLeagueIndex),
    };
}

// A league game sends two events, the general one and then the league's own.
void PlayManager::sendLevelFailedEvent() const {
    FirebaseHelper::Log("LevelFailed", getLevelEventParameters());
    if (isChampionsLeague()) FirebaseHelper::Log("ChampionsLeagueLevelEnded", getChampionsLeagueLevelEventParameters());
}

// The league event has the same name as after a failure, so only the first event tells quitting
// from failing.
void PlayManager::sendLevelQuitEvent() const {
    FirebaseHelper::Log("LevelQuit", getLevelEventParameters());
    if (isChampionsLeague()) FirebaseHelper::Log("ChampionsLeagueLevelEnded", getChampionsLeagueLevelEventParameters());
}

// A retry is told by the next level's start event.
void PlayManager::sendLevelRetryEvent() const {}
