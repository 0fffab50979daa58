/*
 * Turns level text into the level that the board plays. Built-in text is kept in
 * preprocessedLevels after the first successful load, while downloaded text sits in loadedLevels
 * and is parsed anew on each request. readLevels fills GS->world first, then picks a level from it
 * by number, the number being written out as the level's name. Overrides, the debug replacement
 * and MakePlayable then work on GS->currentLevel in that order, each on what the step before left
 * there.
 */
#include <algorithm>
#include <string>

#include "board/board_records.h"
#include "board/game_state.h"
#include "board/level_catalogue.h"
#include "board/play_manager.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "progress/progress_manager.h"
#include "ui/ui_manager.h"

namespace {

// Downloaded levels stand in for map levels from this number on.
constexpr int kFirstDownloadedLevel = 101;

int ActiveLevel() {
    const ProgressManager* progress = ProgressManager::Instance();
    return progress != nullptr ? progress->GetActiveLevel() : 0;
}

int HighestCompletedLevel() {
    const ProgressManager* progress = ProgressManager::Instance();
    return progress != nullptr ? progress->GetHighestCompletedLevel() : 0;
}

// The downloaded levels, rewritten and parsed; the failure's message when
// there are none or they do not parse.
engine::Result<PlayManager::myworld> ParseLoadedLevels(const std::optional<std::string>& loadedLevels) {
    // Missing and empty text fail in the same way, so callers need to look only at ok().
    if (!loadedLevels || loadedLevels->empty())
        return engine::Result<PlayManager::myworld>::Failure(engine::ErrorKind::Missing, "no levels loaded");
    return LevelCatalogue::Parse(LevelCatalogue::PreprocessLevelText(*loadedLevels));
}

}  // namespace

std::string PlayManager::preprocessLevelText(std::string_view text) {
    return LevelCatalogue::PreprocessLevelText(text);
}

const PlayManager::mylevel* PlayManager::findLevelWithName(std::string_view name) const {
    if (GS == nullptr || !GS->world) return nullptr;
    return LevelCatalogue::FindLevelWithName(*GS->world, name);
}

// A result of 0 covers both text that could not be loaded and text that did not parse. Only the
// text is cached, so each call pays for a full parse.
int PlayManager::GetLastCatalogueLevel() {
    if (!preprocessedLevels) preprocessedLevels = LevelCatalogue::LoadBuiltInText();
    if (!preprocessedLevels) return 0;
    const auto parsed = LevelCatalogue::ParseAndNameShared(*preprocessedLevels);
    return parsed.ok() ? LevelCatalogue::LastNumberedLevel(*parsed.value()) : 0;
}

// Returns -1 when there is nothing readable and 0 when the text parses but holds no level list. A
// failure is also logged and shown to the player, so this is more than a plain query.
int PlayManager::CountLoadedLevels() const {
    auto parsed = ParseLoadedLevels(loadedLevels);
    if (!parsed.ok()) {
        DebugConsole::LogError("The downloaded levels could not be read: " + parsed.error());
        if (UIManager::instance != nullptr)
            UIManager::instance->ShowOverlayMessage("<color=red>Error: " + parsed.error() + "</color>");
        return -1;
    }
    const auto& levels = parsed.value().levels;
    return levels ? static_cast<int>(levels->size()) : 0;
}

// Replaces the earlier text as a whole and parses nothing, so bad text first shows up when the
// levels are counted or read.
void PlayManager::SaveLoadedLevels(std::string text) {
    loadedLevels = std::move(text);
}

const PlayManager::BubbleTutorialDefinition* PlayManager::GetBubbleTutorialDefinitionByNumCode(
    int kind) const {
    // The first match wins if a code occurs twice. The returned pointer leads into the vector and
    // holds only as long as the vector is left unchanged.
    const auto found = std::find_if(bubbleTutorialDefinitions.begin(), bubbleTutorialDefinitions.end(),
                                    [kind](const BubbleTutorialDefinition& d) { return d.numCode == kind; });
    return found != bubbleTutorialDefinitions.end() ? &*found : nullptr;
}

const std::vector<PlayManager::BubbleTutorialDefinition>& PlayManager::GetBubbleTutorialDefinitions() const {
    return bubbleTutorialDefinitions;
}

void PlayManager::readLevels() {
    // Both are cleared first, so an early return leaves no world and no level instead of the
    // previous ones. GS must already be set.
    GS->world.reset();
    GS->currentLevel.reset();
    if (!preprocessedLevels) preprocessedLevels = LevelCatalogue::LoadBuiltInText();
    if (!preprocessedLevels) return;
    auto parsed = LevelCatalogue::ParseAndNameShared(*preprocessedLevels);
    if (!parsed.ok()) {
        DebugConsole::LogError("The level catalogue could not be parsed: " + parsed.error());
        return;
    }
    GS->world = std::move(parsed).value();

    const bool special = isDailyPuzzle() || isChampionsLeague();
    if (isDailyPuzzle()) {
        // A resumed game keeps its stored index, so the same puzzle comes back; only a fresh start
        // draws a new one.
        if (!GS->shouldLoadInSaveGame)
            GS->dailyPuzzleIndex = LevelCatalogue::DrawEarlierLevel(HighestCompletedLevel());
        if (const mylevel* found = findLevelWithName(std::to_string(GS->dailyPuzzleIndex)))
            GS->currentLevel = *found;
    } else if (isChampionsLeague()) {
        if (GS->shouldLoadInSaveGame) {
            // Only a gain is animated: a score of 1200 against 1000 at the start passes on 200,
            // while 900 gives -100 and is stored as 0.
            const std::int64_t delta = GetChampionsLeagueScore() - GS->championsLeagueHighScoreAtLevelStart;
            if (GameManager::instance != nullptr)
                GameManager::instance->passingVariables.newChampionsLeagueHighScoreDeltaToAnimate =
                    std::max<std::int64_t>(delta, 0);
        } else {
            GS->championsLeagueIndex = LevelCatalogue::DrawEarlierLevel(HighestCompletedLevel());
        }
        if (const mylevel* found = findLevelWithName(std::to_string(GS->championsLeagueIndex)))
            GS->currentLevel = *found;
    } else if (const mylevel* found = findLevelWithName(std::to_string(ActiveLevel()))) {
        GS->currentLevel = *found;
    }

    // Overrides apply to ordinary levels only; the daily puzzle and the champions league skip
    // them.
    if (!special && GS->currentLevel) {
        if (const auto overrides = FirebaseHelper::GetSanityCheckedLevelParameterOverrides())
            LevelCatalogue::ApplyOverrides(*GS->currentLevel, *overrides);
    }

    if (DebugConsole::IsDebugModeOn()) {
        const int active = ActiveLevel();
        // Level 101 is entry 0, so five downloaded levels cover 101 to 105. A failed count of -1
        // gives 99 and a missing list gives 100, both below 101, which is why the parse below can
        // be used without another check.
        if (loadedLevels && !loadedLevels->empty() && active >= kFirstDownloadedLevel &&
            CountLoadedLevels() + kFirstDownloadedLevel - 1 >= active) {
            auto downloaded = ParseLoadedLevels(loadedLevels);
            GS->currentLevel =
                downloaded.value().levels->at(static_cast<std::size_t>(active - kFirstDownloadedLevel));
        }
        // Layout errors are only logged; the chosen level is still played.
        for (const std::string& error : LevelCatalogue::CheckLayouts(*GS->world))
            DebugConsole::LogError(error);
    }

    if (GS->currentLevel) LevelCatalogue::MakePlayable(*GS->currentLevel);
}
