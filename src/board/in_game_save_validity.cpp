/*
 * Decides whether a saved level can be resumed by running a chain of checks and returning the
 * first reason against it as text. The order matters: the nested records are proved present before
 * any helper dereferences them, and list sizes are bounded before the lists are walked. The
 * catalogue lookup comes last because it may load and must parse the whole catalogue. IsResumable
 * turns the answer into a bool and logs the reason.
 */
#include "board/in_game_save_validity.h"

#include <cmath>
#include <initializer_list>

#include "board/in_game_save_records.h"
#include "board/level_catalogue.h"
#include "frame/debug_console.h"
#include "progress/progress_manager.h"

namespace {

// Cells run from -20 to 20 on both axes, which gives 41 x 41 = 1681 cells; that stays within the
// 1700 slots of the live board arrays.
constexpr int kCellLimit = 20;
// Each cell of the board holds one bubble.
constexpr std::size_t kMaxBubbles = (2 * kCellLimit + 1) * (2 * kCellLimit + 1);
// Far longer than any level's queue.
constexpr std::size_t kMaxQueue = 64;
// Counters the board adds to stop well short of overflowing; the frame
// counter also leaves room for the delays added to it.
constexpr long long kMaxCount = 1'000'000'000;
// 2^30 is 1073741824, about half of what a 32-bit int holds, so roughly another 2^30 can be added
// before it overflows.
constexpr long long kMaxFrameCounter = 1 << 30;
// Up to 2^53 a double still represents every whole number exactly.
constexpr long long kMaxScore64 = 1LL << 53;
constexpr long long kMaxPhase = 16;
constexpr long long kMaxStars = 3;
// One full turn per nominal frame, in either direction.
constexpr float kMaxRotationSpeed = 360;
// Much wider than the 0 to 360 degrees normally stored, so an angle that was not wrapped is still
// accepted.
constexpr float kMaxRotation = 1e6f;

// Holds the value as long long, so that int and 64-bit fields go through the same comparison
// without narrowing.
struct SavedNumber {
    const char* name;
    long long value;
    long long low;
    long long high;
};

// Both bounds are inclusive, and the first number that fails in list order is reported. With shots
// at -1 the result is "shots -1 is outside 0..1000000000".
std::optional<std::string> OutOfRange(std::initializer_list<SavedNumber> numbers) {
    for (const SavedNumber& number : numbers) {
        if (number.value < number.low || number.value > number.high) {
            return std::string(number.name) + " " + std::to_string(number.value) + " is outside " +
                   std::to_string(number.low) + ".." + std::to_string(number.high);
        }
    }
    return std::nullopt;
}

// Needs gridGroup to be present. gameLevel is left to FlagsProblem and Problem, since its valid
// range depends on the kind of level.
std::optional<std::string> NumbersProblem(const PlayManager::serializeableGameState& s) {
    // The same cap that LevelCatalogue::Parse puts on a level's punishmentUpperLimit, so the two
    // punishment counters are measured against the largest limit a parsed level can have.
    const long long punishment = LevelCatalogue::kMaxPunishmentUpperLimit;
    const long long levels = LevelCatalogue::kMaxLevels;
    if (auto problem = OutOfRange({
            {"frameCounter", s.frameCounter, 0, kMaxFrameCounter},
            {"punishmentcounter", s.punishmentcounter, -punishment, punishment},
            {"punishmentphase", s.punishmentphase, -punishment, punishment},
            {"score", s.score, 0, kMaxCount},
            {"shots", s.shots, 0, kMaxCount},
            {"victoryStars", s.victoryStars, 0, kMaxStars},
            {"starLimits", s.starLimits, 0, kMaxCount},
            {"lasersused", s.lasersused, 0, kMaxCount},
            {"spinsused", s.spinsused, 0, kMaxCount},
            {"meteorsused", s.meteorsused, 0, kMaxCount},
            {"pregameBoosterUsedCount_bomb", s.pregameBoosterUsedCount_bomb, 0, kMaxCount},
            {"pregameBoosterUsedCount_flashBomb", s.pregameBoosterUsedCount_flashBomb, 0, kMaxCount},
            {"pregameBoosterUsedCount_colorBomb", s.pregameBoosterUsedCount_colorBomb, 0, kMaxCount},
            {"dailyPuzzleIndex", s.dailyPuzzleIndex, 0, levels},
            {"championsLeagueIndex", s.championsLeagueIndex, 0, levels},
            {"seasonalStampsCollected", s.seasonalStampsCollected, 0, kMaxCount},
            {"butterfliesCollected", s.butterfliesCollected, 0, kMaxCount},
            {"starPowerAtBeginningOfLevel", s.starPowerAtBeginningOfLevel, 0, kMaxCount},
            {"treasureQuestAtBeginningOfLevel", s.treasureQuestAtBeginningOfLevel, 0, kMaxCount},
            {"oldStarsAtBeginningOfLevel", s.oldStarsAtBeginningOfLevel, 0, kMaxCount},
            {"championsLeagueStageClears", s.championsLeagueStageClears, 0, kMaxCount},
            {"championsLeagueHighScoreAtLevelStart", s.championsLeagueHighScoreAtLevelStart, 0, kMaxScore64},
        }))
        return problem;
    // Written as a negated "in range" test so that NaN, for which every comparison is false, is
    // refused too.
    if (!(s.ballsDestroyed >= 0 && s.ballsDestroyed <= static_cast<float>(kMaxCount)))
        return "ballsDestroyed " + std::to_string(s.ballsDestroyed) + " is out of range";
    // The same negated form keeps a NaN speed or angle out; abs lets one bound cover both
    // directions of turn.
    if (!(std::abs(s.gridGroup->rotationSpeed) <= kMaxRotationSpeed &&
          std::abs(s.gridGroup->rotation) <= kMaxRotation))
        return "the spin is out of range";
    return std::nullopt;
}

// Needs grid and newbubbles to be present. It runs before ContentProblem so that the loops there
// walk at most 1681 bubbles and 64 queue entries.
std::optional<std::string> SizeProblem(const PlayManager::serializeableGameState& state) {
    if (state.grid->bubbles.size() > kMaxBubbles)
        return "the board holds " + std::to_string(state.grid->bubbles.size()) + " bubbles";
    if (state.newbubbles->newBubbleColours.size() > kMaxQueue)
        return "the queue holds " + std::to_string(state.newbubbles->newBubbleColours.size()) + " bubbles";
    return std::nullopt;
}

bool IsKnownKind(int kind) {
    return kind >= 0 && kind < PlayManager::kKindCount;
}

bool IsOnBoard(int i, int j) {
    return i >= -kCellLimit && i <= kCellLimit && j >= -kCellLimit && j <= kCellLimit;
}

// -1 stands for "no inner colour".
bool IsKnownInnerColour(int innernum) {
    // 0 passes as well, being within the known kinds, so both ways of writing "none" are accepted.
    return innernum == -1 || IsKnownKind(innernum);
}

// Once the first test has passed at most one flag is set, so each later test looks at one case. A
// daily puzzle with gameLevel 12 fails, and so does a save without flags whose gameLevel is 0.
std::optional<std::string> FlagsProblem(const PlayManager::serializeableGameState& state) {
    if (state.isDailyPuzzle && state.isChampionsLeague)
        return "it is both a daily puzzle and a champions league";
    if (state.isDailyPuzzle && state.gameLevel != -1) return "a daily puzzle must have gameLevel -1";
    if (state.isChampionsLeague && state.gameLevel != -2) return "a champions league must have gameLevel -2";
    if (!state.isDailyPuzzle && !state.isChampionsLeague && state.gameLevel < 1)
        return "a map level must have gameLevel 1 or more";
    return std::nullopt;
}

// Stops at the first bad entry, board before queue. The cell is tested first because a bubble off
// the board has no slot to go to.
std::optional<std::string> ContentProblem(const PlayManager::serializeableGameState& state) {
    for (const PlayManager::serializeableBubble& bubble : state.grid->bubbles) {
        if (!IsOnBoard(bubble.i, bubble.j)) {
            return "cell (" + std::to_string(bubble.i) + ", " + std::to_string(bubble.j) +
                   ") is off the board";
        }
        if (!IsKnownKind(bubble.num) || !IsKnownInnerColour(bubble.innernum))
            return "unknown bubble kind " + std::to_string(bubble.num) + "/" +
                   std::to_string(bubble.innernum);
        if (bubble.phase < 0 || bubble.phase > kMaxPhase)
            return "bubble phase " + std::to_string(bubble.phase);
    }
    for (int kind : state.newbubbles->newBubbleColours) {
        if (!IsKnownKind(kind)) return "unknown queue kind " + std::to_string(kind);
    }
    return std::nullopt;
}

// Special levels carry a negative gameLevel, which names nothing in a catalogue, so their index
// serves as the name: a daily puzzle with index 5 looks for level "5". FlagsProblem has already
// ruled out both flags being set.
std::string SavedLevelName(const PlayManager::serializeableGameState& state) {
    if (state.isDailyPuzzle) return std::to_string(state.dailyPuzzleIndex);
    if (state.isChampionsLeague) return std::to_string(state.championsLeagueIndex);
    return std::to_string(state.gameLevel);
}

// The text must already have gone through PreprocessLevelText, as LoadBuiltInText does for the
// built-in one. The world parsed here is dropped on return.
std::optional<std::string> LevelProblem(const PlayManager::serializeableGameState& state,
                                        const std::optional<std::string>& preprocessedCatalogue) {
    const std::optional<std::string> text =
        preprocessedCatalogue ? preprocessedCatalogue : LevelCatalogue::LoadBuiltInText();
    if (!text) return "the level catalogue cannot be loaded";
    // Naming is part of the lookup: entries without a name get their number as a name here, and a
    // map level is found by that.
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
    // Tested first, since the other fields can be judged by today's rules only if the version
    // matches.
    if (state.inGameSaveCompatibilityVersion != PlayManager::inGameSaveCompatibilityVersion)
        return "compatibility version " + std::to_string(state.inGameSaveCompatibilityVersion);
    if (state.gameLevel < lowestGameLevel) return "gameLevel " + std::to_string(state.gameLevel);
    const ProgressManager* progress = ProgressManager::Instance();
    // Without a progress manager the highest started level counts as 0. Map levels are then
    // refused, while -1 and -2 still pass the comparison below, as 0 is not less than either.
    const int highestStarted = progress != nullptr ? progress->GetHighestLevelStarted() : 0;
    if (highestStarted < state.gameLevel)
        return "level " + std::to_string(state.gameLevel) + " was never started";
    // SizeProblem, NumbersProblem and ContentProblem dereference these three without testing them,
    // so this line must stay above those calls.
    if (!state.gridGroup || !state.grid || !state.newbubbles) return "the spin, board or queue is missing";
    if (auto problem = SizeProblem(state)) return problem;
    if (auto problem = NumbersProblem(state)) return problem;
    if (auto problem = FlagsProblem(state)) return problem;
    if (auto problem = ContentProblem(state)) return problem;
    return LevelProblem(state, preprocessedCatalogue);
}

bool InGameSaveValidity::IsResumable(const PlayManager::serializeableGameState& state, int lowestGameLevel,
                                     const std::optional<std::string>& preprocessedCatalogue) {
    const std::optional<std::string> problem = Problem(state, lowestGameLevel, preprocessedCatalogue);
    if (problem) DebugConsole::LogWarning("The saved level cannot be used: " + *problem);
    return !problem;
}
