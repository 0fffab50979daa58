#include "board/in_game_save_validity.h"

#include "board/in_game_save_records.h"
#include "board/level_catalogue.h"
#include "frame/debug_console.h"
#include "progress/progress_manager.h"

namespace {

constexpr int kCellLimit = 20;

bool IsKnownKind(int kind) {
    return kind >= 0 && kind < PlayManager::kKindCount;
}

bool IsOnBoard(int i, int j) {
    return i >= -kCellLimit && i <= kCellLimit && j >= -kCellLimit && j <= kCellLimit;
}

// -1 stands for "no inner colour".
bool IsKnownInnerColour(int innernum) {
    return innernum == -1 || IsKnownKind(innernum);
}

std::optional<std::string> FlagsProblem(const PlayManager::serializeableGameState& state) {
    if (state.isDailyPuzzle && state.isChampionsLeague)
        return "it is both a daily puzzle and a champions league";
    if (state.isDailyPuzzle && state.gameLevel != -1) return "a daily puzzle must have gameLevel -1";
    if (state.isChampionsLeague && state.gameLevel != -2) return "a champions league must have gameLevel -2";
    if (!state.isDailyPuzzle && !state.isChampionsLeague && state.gameLevel < 1)
        return "a map level must have gameLevel 1 or more";
    return std::nullopt;
}

std::optional<std::string> ContentProblem(const PlayManager::serializeableGameState& state) {
    for (const PlayManager::serializeableBubble& bubble : state.grid->bubbles) {
        if (!IsOnBoard(bubble.i, bubble.j)) {
            return "cell (" + std::to_string(bubble.i) + ", " + std::to_string(bubble.j) +
                   ") is off the board";
        }
        if (!IsKnownKind(bubble.num) || !IsKnownInnerColour(bubble.innernum))
            return "unknown bubble kind " + std::to_string(bubble.num) + "/" +
                   std::to_string(bubble.innernum);
    }
    for (int kind : state.newbubbles->newBubbleColours) {
        if (!IsKnownKind(kind)) return "unknown queue kind " + std::to_string(kind);
    }
    return std::nullopt;
}

std::string SavedLevelName(const PlayManager::serializeableGameState& state) {
    if (state.isDailyPuzzle) return std::to_string(state.dailyPuzzleIndex);
    if (state.isChampionsLeague) return std::to_string(state.championsLeagueIndex);
    return std::to_string(state.gameLevel);
}

std::optional<std::string> LevelProblem(const PlayManager::serializeableGameState& state,
                                        const std::optional<std::string>& preprocessedCatalogue) {
    const std::optional<std::string> text =
        preprocessedCatalogue ? preprocessedCatalogue : LevelCatalogue::LoadBuiltInText();
    if (!text) return "the level catalogue cannot be loaded";
    const auto world = LevelCatalogue::ParseAndName(*text);
    if (!world.ok()) return "the level catalogue does not parse";
    const std::string name = SavedLevelName(state);
    if (LevelCatalogue::FindLevelWithName(world.value(), name) == nullptr)
        return "the catalogue has no level " + name;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> InGameSaveValidity::Problem(
    const PlayManager::serializeableGameState& state, int lowestGameLevel,
    const std::optional<std::string>& preprocessedCatalogue) {
    if (state.inGameSaveCompatibilityVersion != PlayManager::inGameSaveCompatibilityVersion)
        return "compatibility version " + std::to_string(state.inGameSaveCompatibilityVersion);
    if (state.gameLevel < lowestGameLevel) return "gameLevel " + std::to_string(state.gameLevel);
    const ProgressManager* progress = ProgressManager::Instance();
    const int highestStarted = progress != nullptr ? progress->GetHighestLevelStarted() : 0;
    if (highestStarted < state.gameLevel)
        return "level " + std::to_string(state.gameLevel) + " was never started";
    if (!state.gridGroup || !state.grid || !state.newbubbles) return "the spin, board or queue is missing";
    if (auto problem = FlagsProblem(state)) return problem;
    if (auto problem = ContentProblem(state)) return problem;
    return LevelProblem(state, preprocessedCatalogue);
}

bool InGameSaveValidity::IsResumable(const PlayManager::serializeableGameState& state, int lowestGameLevel,
                                     const std::optional<std::string>& preprocessedCatalogue) {
    const std::optional<std::string> problem = Problem(state, lowestGameLevel, preprocessedCatalogue);
    if (problem) DebugConsole::Log("The saved level cannot be used: " + *problem);
    return !problem;
}
