/*
 * Writes the running level to a JSON file each time the board comes to rest, and reads it back
 * when a level is resumed. Saving copies GS field by field into a plain record; loading checks the
 * record, parks it in GS->savedGame and later copies the simple values back. A second file, the
 * snapshot, uses the same record and is drawn as a miniature grid. Read and write failures are
 * logged and reported to the caller as an empty or false result.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/grid_group_component.h"
#include "board/in_game_save_records.h"
#include "board/in_game_save_validity.h"
#include "board/play_manager.h"
#include "build_settings.h"
#include "engine/core/game_object.h"
#include "engine/io/json.h"
#include "engine/io/storage.h"
#include "frame/debug_console.h"
#include "frame/game_manager.h"
#include "progress/progress_manager.h"

namespace {

// These stand in the saved gameLevel for the two modes that have no level number, so they must
// stay negative and apart from real levels.
constexpr int kChampionsLeagueLevel = -2;
constexpr int kDailyPuzzleLevel = -1;
// The miniature's outer radius, in units of its parent.
constexpr float kMiniatureRadius = 4;

// A missing or empty file is an ordinary case and gives no log entry. A file that can't be read or
// parsed is logged. The caller gets nullopt in all of these cases and can't tell them apart.
std::optional<PlayManager::serializeableGameState> ReadStateFile(const std::string& name) {
    auto text = engine::Storage::ReadTextResult(name);
    if (!text.ok()) {
        if (!text.missing()) DebugConsole::LogError("Could not read " + name + ": " + text.error());
        return std::nullopt;
    }
    if (text.value().empty()) return std::nullopt;
    auto parsed = engine::FromJsonText<PlayManager::serializeableGameState>(text.value());
    if (!parsed.ok()) {
        DebugConsole::LogError("Erroneous save game file: " + parsed.error());
        return std::nullopt;
    }
    return std::move(parsed).value();
}

// Holds the cell and the bubble's own traits but no position, because that follows from the cell
// and the saved rotation of the grid.
PlayManager::serializeableBubble SavedBubble(const bubbleComponent& bubble) {
    PlayManager::serializeableBubble saved;
    saved.i = bubble.i;
    saved.j = bubble.j;
    saved.num = bubble.num;
    saved.phase = bubble.phase;
    saved.innernum = bubble.innernum.value_or(0);
    saved.hasSeasonalStamp = bubble.hasSeasonalStamp;
    saved.hasButterfly = bubble.hasButterfly;
    return saved;
}

}  // namespace

std::string PlayManager::GetInGameSaveFilePath() const {
    return (engine::Storage::DataFolder() / inGameSaveFileName).string();
}

std::string PlayManager::GetSnapshotFilePath() const {
    return (engine::Storage::DataFolder() / snapShotFileName).string();
}

// Copies the level into a record and writes it. Shots in flight and running effects are not part
// of the record, so a save taken while the board is busy would lose them; handleInGameSave waits
// for rest for this reason. A new field needs a line here and one in
// InfuseSimpleSaveGameVariables, or it comes back with its default value.
bool PlayManager::serializeGameState(std::optional<std::string> customFileName) {
    serializeableGameState state;
    state.inGameSaveCompatibilityVersion = inGameSaveCompatibilityVersion;
    state.appVersion = BuildSettings::kVersion;
    serializeableGridGroup spin;
    // Without a grid group, the record keeps the default spin values.
    if (engine::GameObject* group = GS->gridGroup.Get()) {
        if (const auto* component = group->GetComponent<gridGroupComponent>())
            spin.rotationSpeed = component->rotationSpeed;
        spin.rotation = group->transform()->localEulerZ();
    }
    state.gridGroup = spin;
    // The special modes are asked first, so a level number left in GS can't pass for the level of
    // a puzzle or league game. An ordinary game with no number is saved as 0.
    state.gameLevel = isChampionsLeague() ? kChampionsLeagueLevel
                      : isDailyPuzzle()   ? kDailyPuzzleLevel
                                          : GS->gameLevel.value_or(0);
    state.frameCounter = GS->frameCounter;
    serializeableGrid grid;
    for (const GameObjectHandle& cell : GS->grid) {
        const engine::GameObject* object = cell.Get();
        const auto* bubble = object != nullptr ? object->GetComponent<bubbleComponent>() : nullptr;
        // Jewels are left out, as are empty slots, so the list is shorter than the grid. Each
        // entry carries its own i and j and needs no fixed place.
        if (bubble != nullptr && bubble->num != JewelColour) grid.bubbles.push_back(SavedBubble(*bubble));
    }
    state.grid = std::move(grid);
    serializeableNewBubbleClass queue;
    if (GS->newbubbles) {
        // The order of the colours is the order of the queue, front first.
        for (const GameObjectHandle& entry : GS->newbubbles->table) {
            const engine::GameObject* object = entry.Get();
            if (const auto* bubble = object != nullptr ? object->GetComponent<bubbleComponent>() : nullptr)
                queue.newBubbleColours.push_back(bubble->num);
        }
    }
    state.newbubbles = std::move(queue);
    state.laserMode = GS->laserMode;
    state.score = GS->score;
    state.punishmentcounter = GS->punishmentcounter;
    state.ballsDestroyed = GS->ballsDestroyed;
    state.punishmentphase = GS->punishmentphase;
    state.shots = GS->shots;
    state.victoryStars = GS->victoryStars;
    state.lasershot = GS->lasershot;
    state.welltrained = GS->welltrained;
    state.starLimits = GS->starLimits;
    state.laserteaching = GS->laserteaching;
    state.lasersused = GS->lasersused;
    state.spinsused = GS->spinsused;
    state.meteorsused = GS->meteorsused;
    state.pregameBoosterUsedCount_bomb = GS->pregameBoosterUsedCount_bomb;
    state.pregameBoosterUsedCount_flashBomb = GS->pregameBoosterUsedCount_flashBomb;
    state.pregameBoosterUsedCount_colorBomb = GS->pregameBoosterUsedCount_colorBomb;
    state.pregameBoosterUsedInfinite_bomb = GS->pregameBoosterUsedInfinite_bomb;
    state.pregameBoosterUsedInfinite_flashBomb = GS->pregameBoosterUsedInfinite_flashBomb;
    state.pregameBoosterUsedInfinite_colorBomb = GS->pregameBoosterUsedInfinite_colorBomb;
    state.secondTutorialHandPlaced = GS->secondTutorialHandPlaced;
    state.tutorialHandPlaced = GS->tutorialHandPlaced;
    state.isFirstAttemptOfLevel = GS->isFirstAttemptOfLevel;
    state.isDailyPuzzle = isDailyPuzzle();
    state.isChampionsLeague = isChampionsLeague();
    state.dailyPuzzleIndex = GS->dailyPuzzleIndex;
    state.championsLeagueIndex = GS->championsLeagueIndex;
    state.seasonalStampsCollected = GS->seasonalStampsCollected;
    state.butterfliesCollected = GS->butterfliesCollected;
    state.starPowerAtBeginningOfLevel = GS->starPowerAtBeginningOfLevel;
    state.treasureQuestAtBeginningOfLevel = GS->treasureQuestAtBeginningOfLevel;
    state.treasureQuestAtBeginningOfLevelLastValidDateString =
        GS->treasureQuestAtBeginningOfLevelLastValidDateString;
    state.oldStarsAtBeginningOfLevel = GS->oldStarsAtBeginningOfLevel;
    state.startedWithInfiniteLaser = GS->startedWithInfiniteLaser;
    state.startedWithPersistentLaser = GS->startedWithPersistentLaser;
    state.championsLeagueStageClears = GS->championsLeagueStageClears;
    state.championsLeagueHighScoreAtLevelStart = GS->championsLeagueHighScoreAtLevelStart;

    const bool written = WriteInGameSaveToFile(state, customFileName);
    // The pause popup tells the player the game is saved; only a write that
    // reached the disk may say so.
    if (!customFileName) GS->isCurrentlySaved = written;
    return written;
}

// Writes to the usual save unless another name is given. The result tells whether the write
// succeeded, which serializeGameState needs for its saved flag.
bool PlayManager::WriteInGameSaveToFile(const serializeableGameState& state,
                                        std::optional<std::string> customFileName) const {
    const std::string& name = customFileName ? *customFileName : inGameSaveFileName;
    const engine::WriteResult result = engine::Storage::WriteText(name, engine::ToJsonText(state));
    if (!result.ok()) DebugConsole::LogError("Could not write " + name + ": " + result.error());
    return result.ok();
}

std::optional<PlayManager::serializeableGameState> PlayManager::ReadSaveGameFromFile() const {
    return ReadStateFile(inGameSaveFileName);
}

std::optional<PlayManager::serializeableGameState> PlayManager::ReadSnapshotFromFile() const {
    return ReadStateFile(snapShotFileName);
}

// Reads and parses the whole file on each call, so it is too costly to ask every frame.
bool PlayManager::validInGameSaveFileExists() const {
    const auto state = ReadSaveGameFromFile();
    return state && InGameSaveValidity::IsResumable(*state, kChampionsLeagueLevel, preprocessedLevels);
}

bool PlayManager::validSnapshotFileExists() const {
    const auto state = ReadSnapshotFromFile();
    return state && InGameSaveValidity::IsResumable(*state, kDailyPuzzleLevel, preprocessedLevels);
}

// During a level the flag answers without touching the disk. With no game state, the file itself
// is read and checked.
bool PlayManager::isCurrentlySaved() const {
    return GS != nullptr ? GS->isCurrentlySaved : validInGameSaveFileExists();
}

// Also usable without a game state, when only the file is removed. A file that is not there is no
// error. The flag is cleared even if the deletion fails, so the game stops calling itself saved.
void PlayManager::removeSerializedGameState() {
    if (engine::Storage::Exists(inGameSaveFileName)) {
        const engine::WriteResult result = engine::Storage::Delete(inGameSaveFileName);
        if (!result.ok())
            DebugConsole::LogError("Could not delete " + inGameSaveFileName + ": " + result.error());
    }
    if (GS != nullptr) GS->isCurrentlySaved = false;
}

// Takes up a saved level only if the game manager asked for it and the record passes the check.
// The file is then deleted either way, so the record must be read before that; from here on,
// GS->savedGame holds the only copy.
void PlayManager::AttemptToLoadSaveGameFile() {
    auto state = ReadSaveGameFromFile();
    GameManager* manager = GameManager::instance;
    if (manager != nullptr && manager->shouldLoadInGameSave && state &&
        InGameSaveValidity::IsResumable(*state, kChampionsLeagueLevel, preprocessedLevels)) {
        // Cleared so that the request serves one load only.
        manager->shouldLoadInGameSave = false;
        // Moves the record out, so state must not be read after this line.
        GS->savedGame = std::make_shared<serializeableGameState>(std::move(*state));
        GS->shouldLoadInSaveGame = true;
    }
    // A resumed level writes a new save at its first rest.
    removeSerializedGameState();
}

// Needs GS->savedGame to be set, as AttemptToLoadSaveGameFile does when it accepts a save.
// Restores the plain values only; the bubbles, the queue and the grid's rotation stay in the
// record and are not applied here.
void PlayManager::InfuseSimpleSaveGameVariables() {
    const serializeableGameState& saved = *GS->savedGame;
    if (GameManager::instance != nullptr) {
        if (saved.isDailyPuzzle) GameManager::instance->openSpecialLevel = "dailyPuzzle";
        if (saved.isChampionsLeague) GameManager::instance->openSpecialLevel = "championsLeague";
    }
    const bool special = saved.isDailyPuzzle || saved.isChampionsLeague;
    // A special game has a marker such as -1 in the saved level, which must not reach GS as a real
    // number.
    GS->gameLevel = special ? std::nullopt : std::optional<int>(saved.gameLevel);
    // Frame numbers are compared with this counter, so it goes on from the saved value instead of
    // starting again.
    GS->frameCounter = saved.frameCounter;
    GS->laserMode = saved.laserMode;
    GS->startedWithInfiniteLaser = saved.startedWithInfiniteLaser;
    GS->startedWithPersistentLaser = saved.startedWithPersistentLaser;
    GS->score = saved.score;
    GS->punishmentcounter = saved.punishmentcounter;
    GS->ballsDestroyed = saved.ballsDestroyed;
    GS->punishmentphase = saved.punishmentphase;
    GS->shots = saved.shots;
    GS->victoryStars = saved.victoryStars;
    GS->lasershot = saved.lasershot;
    GS->welltrained = saved.welltrained;
    GS->starLimits = saved.starLimits;
    GS->laserteaching = saved.laserteaching;
    GS->lasersused = saved.lasersused;
    GS->spinsused = saved.spinsused;
    GS->meteorsused = saved.meteorsused;
    GS->pregameBoosterUsedCount_bomb = saved.pregameBoosterUsedCount_bomb;
    GS->pregameBoosterUsedCount_flashBomb = saved.pregameBoosterUsedCount_flashBomb;
    GS->pregameBoosterUsedCount_colorBomb = saved.pregameBoosterUsedCount_colorBomb;
    GS->pregameBoosterUsedInfinite_bomb = saved.pregameBoosterUsedInfinite_bomb;
    GS->pregameBoosterUsedInfinite_flashBomb = saved.pregameBoosterUsedInfinite_flashBomb;
    GS->pregameBoosterUsedInfinite_colorBomb = saved.pregameBoosterUsedInfinite_colorBomb;
    GS->secondTutorialHandPlaced = saved.secondTutorialHandPlaced;
    GS->tutorialHandPlaced = saved.tutorialHandPlaced;
    GS->isFirstAttemptOfLevel = saved.isFirstAttemptOfLevel;
    GS->dailyPuzzleIndex = saved.dailyPuzzleIndex;
    GS->championsLeagueIndex = saved.championsLeagueIndex;
    GS->seasonalStampsCollected = saved.seasonalStampsCollected;
    GS->butterfliesCollected = saved.butterfliesCollected;
    GS->starPowerAtBeginningOfLevel = saved.starPowerAtBeginningOfLevel;
    GS->treasureQuestAtBeginningOfLevel = saved.treasureQuestAtBeginningOfLevel;
    GS->treasureQuestAtBeginningOfLevelLastValidDateString =
        saved.treasureQuestAtBeginningOfLevelLastValidDateString;
    GS->oldStarsAtBeginningOfLevel = saved.oldStarsAtBeginningOfLevel;
    GS->championsLeagueStageClears = saved.championsLeagueStageClears;
    GS->championsLeagueHighScoreAtLevelStart = saved.championsLeagueHighScoreAtLevelStart;
    // Only an ordinary level has a number that progress can make active.
    if (!special) {
        if (ProgressManager* progress = ProgressManager::Instance())
            progress->SetActiveLevel(saved.gameLevel);
    }
}

// Compares this frame with the last through GS->canSerialize. For busy, rest, rest, busy, rest it
// writes on the second and fifth frames. A write that fails is not tried again until the board has
// been busy once more.
void PlayManager::handleInGameSave() {
    const bool atRest = CanSerialize();
    // Written once on each change from busy to at rest.
    if (atRest && !GS->canSerialize) {
        GS->canSerialize = true;
        serializeGameState();
    } else {
        GS->canSerialize = atRest;
    }
}

// Builds a small copy of the snapshot's grid under parent and returns it with its radius. Without
// a game state or a valid snapshot the grid is null, but parent is still scaled, using the
// smallest radius.
std::pair<engine::GameObject*, float> PlayManager::GetLatestGridSnapshot(engine::GameObject* parent) {
    // With no game running, the unit comes from a default game state.
    const float unit = GS != nullptr ? GS->gridUnit : gameState{}.gridUnit;
    // The lower limit keeps a nearly empty grid from being blown up: the scale can't exceed 4 over
    // two units.
    float radius = 2 * unit;
    engine::GameObject* dumbGrid = nullptr;
    const auto snapshot = GS != nullptr && validSnapshotFileExists() ? ReadSnapshotFromFile() : std::nullopt;
    if (snapshot) {
        dumbGrid = engine::GameObject::Create("dumbGrid");
        for (const serializeableBubble& saved : snapshot->grid->bubbles) {
            const std::optional<int> inner =
                saved.innernum == -1 ? std::nullopt : std::optional<int>(saved.innernum);
            // A saved phase of 0 means none and is passed on as an empty value.
            const std::optional<int> phase =
                saved.phase == 0 ? std::nullopt : std::optional<int>(saved.phase);
            engine::GameObject* bubble = setGrid(saved.i, saved.j, saved.num, nullptr, inner, phase,
                                                 saved.hasSeasonalStamp, dumbGrid, saved.hasButterfly);
            if (bubble == nullptr) continue;
            const engine::Vec3 local = bubble->transform()->localPosition();
            // Half a unit is added because the distance runs to the bubble's centre, not its rim.
            radius = std::max(radius, std::sqrt(local.x * local.x + local.y * local.y) + unit / 2);
        }
        // The centre cell gets its own piece, placed after the measuring. At distance 0 it could
        // not widen the radius anyway.
        setGrid(0, 0, Empty, nullptr, std::nullopt, std::nullopt, std::nullopt, dumbGrid);
        quickParent(dumbGrid, parent);
    }
    if (parent != nullptr) {
        // Brings the outermost bubble to the fixed radius. With a unit of 0.5 and the farthest
        // centre 3 away, the radius is 3.25 and the scale about 1.23.
        const float scale = kMiniatureRadius / radius;
        parent->transform()->SetLocalScale({scale, scale, scale});
    }
    return {dumbGrid, radius};
}
