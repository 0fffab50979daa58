/*
 * Plain data records that carry a level in progress to and from JSON. The game state record is the
 * root: it holds the spin, the board and the queue as nested optional records next to flat
 * counters and flags, and the lists at the end name each record's fields for the JSON code.
 * Nothing here checks a value, so a record read from a file can hold any number until
 * InGameSaveValidity has looked at it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/play_manager.h"
#include "engine/io/json.h"

// The resumable part of a level, as written to the in-game save and the
// level-start snapshot. Keys are the field names in declaration order. The
// three nested records are optional so that a file lacking one reads as
// lacking it (such a save is not resumed) instead of as an empty board.

struct PlayManager::serializeableGridGroup {
    // Degrees per nominal frame.
    float rotationSpeed = 0;
    // Degrees about z, 0 to 360.
    float rotation = 0;
};

// One bubble with its cell. The coordinates are signed, as the board is centred on cell (0, 0);
// the validity check accepts -20 to 20 for both.
struct PlayManager::serializeableBubble {
    int i = 0;
    int j = 0;
    int num = 0;
    // Accepted on resume from 0 to 16.
    int phase = 0;
    // 0 when the bubble has no inner colour.
    int innernum = 0;
    bool hasSeasonalStamp = false;
    bool hasButterfly = false;
};

// Lists bubbles rather than slots, so a cell without an entry is simply empty and an empty list is
// still a present board.
struct PlayManager::serializeableGrid {
    std::vector<serializeableBubble> bubbles;
};

// The validity check accepts at most 64 entries, each a known kind; -1 is not accepted here.
struct PlayManager::serializeableNewBubbleClass {
    // Front first.
    std::vector<int> newBubbleColours;
};

// The level's identity is spread over several fields: gameLevel, the two special-level flags and
// the two indices. They must agree, so change them together. A daily puzzle has isDailyPuzzle set,
// gameLevel -1 and its catalogue name in dailyPuzzleIndex.
struct PlayManager::serializeableGameState {
    // Must equal PlayManager::inGameSaveCompatibilityVersion exactly; an older and a newer number
    // are both refused.
    int inGameSaveCompatibilityVersion = 0;
    std::string appVersion;
    std::optional<serializeableGridGroup> gridGroup;
    // -2 champions league, -1 daily puzzle, else the map level.
    int gameLevel = 0;
    int frameCounter = 0;
    std::optional<serializeableGrid> grid;
    std::optional<serializeableNewBubbleClass> newbubbles;
    bool laserMode = false;
    int score = 0;
    // May be negative, unlike most counters here: the accepted range runs equally far to both
    // sides of zero.
    int punishmentcounter = 0;
    float ballsDestroyed = 0;
    int punishmentphase = 0;
    int shots = 0;
    int victoryStars = 0;
    bool lasershot = false;
    bool welltrained = false;
    int starLimits = 0;
    bool laserteaching = false;
    int lasersused = 0;
    int spinsused = 0;
    int meteorsused = 0;
    int pregameBoosterUsedCount_bomb = 0;
    int pregameBoosterUsedCount_flashBomb = 0;
    int pregameBoosterUsedCount_colorBomb = 0;
    bool pregameBoosterUsedInfinite_bomb = false;
    bool pregameBoosterUsedInfinite_flashBomb = false;
    bool pregameBoosterUsedInfinite_colorBomb = false;
    bool secondTutorialHandPlaced = false;
    bool tutorialHandPlaced = false;
    bool isFirstAttemptOfLevel = false;
    // At most one of these two flags may be set; with neither set, gameLevel is a map level of 1
    // or more.
    bool isDailyPuzzle = false;
    bool isChampionsLeague = false;
    int dailyPuzzleIndex = 0;
    int championsLeagueIndex = 0;
    int seasonalStampsCollected = 0;
    int butterfliesCollected = 0;
    int starPowerAtBeginningOfLevel = 0;
    int treasureQuestAtBeginningOfLevel = 0;
    std::optional<std::string> treasureQuestAtBeginningOfLevelLastValidDateString;
    int oldStarsAtBeginningOfLevel = 0;
    bool startedWithInfiniteLaser = false;
    bool startedWithPersistentLaser = false;
    int championsLeagueStageClears = 0;
    // Wider than the other counters; the validity check accepts values up to 2^53.
    std::int64_t championsLeagueHighScoreAtLevelStart = 0;
};

// Each list repeats the fields of its struct, so a field added above needs its name here as well
// to take part in the JSON.
POMBERLY_JSON_RECORD(PlayManager::serializeableGridGroup, rotationSpeed, rotation)
POMBERLY_JSON_RECORD(PlayManager::serializeableBubble, i, j, num, phase, innernum, hasSeasonalStamp,
                     hasButterfly)
POMBERLY_JSON_RECORD(PlayManager::serializeableGrid, bubbles)
POMBERLY_JSON_RECORD(PlayManager::serializeableNewBubbleClass, newBubbleColours)
POMBERLY_JSON_RECORD(PlayManager::serializeableGameState, inGameSaveCompatibilityVersion, appVersion,
                     gridGroup, gameLevel, frameCounter, grid, newbubbles, laserMode, score,
                     punishmentcounter, ballsDestroyed, punishmentphase, shots, victoryStars, lasershot,
                     welltrained, starLimits, laserteaching, lasersused, spinsused, meteorsused,
                     pregameBoosterUsedCount_bomb, pregameBoosterUsedCount_flashBomb,
                     pregameBoosterUsedCount_colorBomb, pregameBoosterUsedInfinite_bomb,
                     pregameBoosterUsedInfinite_flashBomb, pregameBoosterUsedInfinite_colorBomb,
                     secondTutorialHandPlaced, tutorialHandPlaced, isFirstAttemptOfLevel, isDailyPuzzle,
                     isChampionsLeague, dailyPuzzleIndex, championsLeagueIndex, seasonalStampsCollected,
                     butterfliesCollected, starPowerAtBeginningOfLevel, treasureQuestAtBeginningOfLevel,
                     treasureQuestAtBeginningOfLevelLastValidDateString, oldStarsAtBeginningOfLevel,
                     startedWithInfiniteLaser, startedWithPersistentLaser, championsLeagueStageClears,
                     championsLeagueHighScoreAtLevelStart)
