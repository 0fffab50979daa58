#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/board_records.h"
#include "board/play_manager.h"
#include "engine/core/handle.h"
#include "engine/core/vector.h"
#include "engine/render/color.h"

class UIProgressBarScript;

// The live play state of one level, replaced at every level set-up. Fields
// keep their declaration order; the in-game save copies a subset of them.
struct PlayManager::gameState {
    // Board arrays are indexed by cell slot (gridName).
    static constexpr int kSlotCount = 1700;

    engine::Color previousBeamColor = engine::Color::Clear();
    int newStarsCollectedAtVictory = 0;
    int max_index = 0;
    GameObjectHandle gridGroup;
    GameObjectHandle aimline;
    GameObjectHandle arrowHead;
    GameObjectHandle whirl;
    std::optional<int> gameLevel;
    bool infinite = false;
    int frameCounter = 0;
    bool gridContainsSpreadingIce = false;
    std::vector<GameObjectHandle> grid;
    // Shared with every later set-up of the same catalogue text: it never
    // changes during a level, and parsing it again costs more than the set-up.
    std::shared_ptr<const myworld> world;
    std::optional<newBubbleClass> newbubbles;
    std::optional<mylevel> currentLevel;
    bool gameOver = false;
    bool laserMode = false;
    std::map<int, GameObjectHandle> effects;
    int effectCounter = 0;
    GameObjectHandle effectGroup;
    std::optional<bulletbubblesClass> bulletbubbles;
    // Empty until counted; then one entry per kind.
    std::vector<int> bubblesPerColour;
    float circleSize = 0.44f;
    // 2.05 x circleSize as the single-precision product.
    float gridUnit = 0.90199995f;
    float borderLeft = -7.28f;
    float borderRight = 7.28f;
    float borderDown = -9.84f;
    float borderUp = 9.84f;
    // Due frame -> (1-based filing index within that frame -> record).
    std::map<int, std::map<int, delayedEffectClass>> delayedEffects;
    bool halted = false;
    float xGravity = 0;
    float yGravity = -0.014f;
    // Template names by kind, light and space sets; empty names for kinds without one.
    std::vector<std::string> bubbleSheets;
    std::vector<std::string> spaceBubbleSheets;
    float gridInertia = 0;
    int jewelColour = JewelColour;
    int score = 0;
    int previousflash = -1;
    bool mouseStartedFromUI = false;
    int punishmentcounter = 0;
    float ballsDestroyed = 0;
    int punishmentphase = 0;
    int numPunishmentBubbles = 0;
    bool spinning = false;
    bool gameVictory = false;
    std::vector<GameObjectHandle> check_for_collision;
    std::vector<GameObjectHandle> glowEffects;
    int dangeballs = 0;
    bool skullLoss = false;
    int shots = 0;
    bool lasershot = false;
    bool welltrained = false;
    int starLimits = 0;
    std::optional<int> victoryBubbles;
    int victorytime = 0;
    int victoryStars = 0;
    engine::Handle<UIProgressBarScript> progressBarScript;
    laserClass laser;
    aimLineClass longAimLine;
    std::optional<engine::Vec3> prev;
    bool laserteaching = false;
    std::optional<std::map<int, engine::Vec2>> previoustouch;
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
    int shouldAddRandomBubbles = 0;
    bool isFirstAttemptOfLevel = false;
    std::optional<CloudEffect> cloudEffect;
    bool canSerialize = false;
    bool shouldLoadInSaveGame = false;
    std::shared_ptr<serializeableGameState> savedGame;
    bool isCurrentlySaved = false;
    int previousStickI = 0;
    int previousStickJ = 0;
    int previousBreakI = 0;
    int previousBreakJ = 0;
    int dailyPuzzleIndex = 0;
    int championsLeagueIndex = 0;
    int seasonalStampsCollected = 0;
    int butterfliesCollected = 0;
    bool seasonalStickersEnabledOnStartup = false;
    bool butterfliesEnabledOnStartup = false;
    bool treasureQuestEnabledOnStartup = false;
    std::optional<std::string> seasonalStickerTypeOnStartup;
    std::optional<std::string> butterflyTypeOnStartup;
    int starPowerAtBeginningOfLevel = 0;
    int treasureQuestAtBeginningOfLevel = 0;
    std::optional<std::string> treasureQuestAtBeginningOfLevelLastValidDateString;
    int oldStarsAtBeginningOfLevel = 0;
    bool startedWithInfiniteLaser = false;
    bool startedWithPersistentLaser = false;
    int previousInGameBoosterUsedFrame = 0;
    bool isLongAimlineEnabled = false;
    int championsLeagueStageClears = 0;
    std::int64_t championsLeagueHighScoreAtLevelStart = 0;
    bool isRefilling = false;

    // The moment of inertia in squared cell pitches: the sum over board
    // bubbles of i^2 + i j + j^2, the squared length of a cell's local
    // position over gridUnit^2. Being a whole number it stays exact through
    // any order of placing and clearing; gridInertia is derived from it.
    std::int64_t gridInertiaCells = 0;
};
