// The level download of the level editor: the file arrives on a worker
// thread while frames go on; everything else runs on the main thread.

#include <chrono>
#include <future>
#include <regex>
#include <string>

#include "board/play_manager.h"
#include "engine/core/scene_manager.h"
#include "engine/io/http_get.h"
#include "engine/io/prefs.h"
#include "engine/io/storage.h"
#include "engine/ui/rich_text.h"
#include "frame/debug_console.h"
#include "frame/helper.h"
#include "frame/scene_names.h"
#include "map/map_manager.h"
#include "progress/progress_manager.h"
#include "ui/ui_manager.h"

namespace {

// Downloaded levels are played from this level number on.
constexpr int kFirstDownloadedLevel = 101;
constexpr int kTesterBoosters = 98;

void ShowOverlayMessage(const std::string& message) {
    if (UIManager* ui = UIManager::instance) ui->ShowOverlayMessage(message);
}

// Line comments out, and the older spelling of the colour count's key.
std::string CleanLevelText(const std::string& received) {
    // The dot stops at a line break, so a match runs from the slashes to the end of its own line.
    static const std::regex lineComment("//.*");
    std::string text = std::regex_replace(received, lineComment, "");
    static const std::regex oldKey("numColours");
    return std::regex_replace(text, oldKey, "numColors");
}

}  // namespace

// An unknown identifier and an empty address are different answers: DownloadLevels turns the first
// into the built-in levels and the second into a warning with no change.
std::optional<std::string> DebugConsole::LevelEditorEndpoint(std::string_view levelFileIdentifier, bool tiled) {
    const auto found = levelEditorEndpoints.find(levelFileIdentifier);
    if (found == levelEditorEndpoints.end()) return std::nullopt;
    return tiled ? found->second.tiledLevel : found->second.file;
}

void DebugConsole::LoadLevels() {
    if (!Helper::GetIsBubbleEditMode()) return;
    // With no stored choice the identifier is "Normal", which is not among the keys S, T and KR,
    // so the built-in levels are opened.
    StartRoutine(DownloadLevels(engine::Prefs::GetString("bubbleEdit_levelFileIdentifier", "Normal")));
}

// Taken by value so that the coroutine owns its copy while it is suspended.
engine::Routine DebugConsole::DownloadLevels(std::string levelFileIdentifier) {
    const bool tiled = engine::Prefs::GetInt("bubbleEdit_openTiledLevel", 0) == 1;
    ProgressManager* progress = ProgressManager::Instance();
    // Read before ConstructDummyProgress replaces the progress, because ReloadAfterLevelChange
    // puts this number back when the play scene is active.
    const int rememberedActiveLevel = progress->GetActiveLevel();

    const std::optional<std::string> endpoint = LevelEditorEndpoint(levelFileIdentifier, tiled);
    if (!endpoint) {
        // The built-in levels, every one of them open with three stars.
        if (PlayManager* play = PlayManager::instance) play->loadedLevels.reset();
        const MapManager* map = MapManager::instance;
        progress->ConstructDummyProgress(map != nullptr ? map->GetTotalNumLevelsInBinary() : 0, true);
        GrantTesterBalances();
        ReloadAfterLevelChange(false, rememberedActiveLevel);
        co_return;
    }
    if (endpoint->empty()) {
        LogWarning("No level-editor address is set for \"" + levelFileIdentifier + "\": the download is off.");
        co_return;
    }

    Log("Trying to load levels...");
    // The thread gets its own copy of the address. Destroying a future from std::async waits for
    // its task, so the request cannot outlive this routine.
    std::future<engine::Result<std::string>> request =
        std::async(std::launch::async, [url = *endpoint] { return engine::HttpGet(url); });
    // A zero wait only polls, so frames go on; once the future is ready, get() returns without
    // blocking.
    co_await engine::WaitUntil(
        [&request] { return request.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    const engine::Result<std::string> answer = request.get();
    if (!answer.ok()) {
        Log(answer.error());
        // The answer is escaped here because the overlay gets it directly; the console's own log
        // is escaped in LateUpdate.
        ShowOverlayMessage("Error: " + engine::EscapeRichText(answer.error()));
        co_return;
    }

    Log("Levels Loaded!");
    const std::string text = CleanLevelText(answer.value());
    // A failed write is logged and the levels are still used from memory.
    if (const engine::WriteResult written = engine::Storage::WriteText(downloadedLevelsFileName, text); !written) {
        LogError("Could not keep the downloaded levels: " + written.error());
    }
    PlayManager* play = PlayManager::instance;
    if (play == nullptr) {
        LogWarning("No play controller to take the downloaded levels.");
        co_return;
    }
    play->SaveLoadedLevels(text);
    const int count = play->CountLoadedLevels();
    if (count >= 1) {
        // Five levels give 5 + 101 - 1 = 105, the number of the last downloaded level. With a
        // count of 0 the progress stays as it was.
        progress->ConstructDummyProgress(count + kFirstDownloadedLevel - 1, true);
        GrantTesterBalances();
        ReloadAfterLevelChange(tiled, rememberedActiveLevel);
    }
}

void DebugConsole::GrantTesterBalances() {
    ProgressManager* progress = ProgressManager::Instance();
    progress->AddToSpinCount(kTesterBoosters);
    progress->AddToLaserCount(kTesterBoosters);
    progress->SetIsBuyer(true);
}

// A tiled test level goes to the play scene from anywhere. Otherwise the play and map scenes
// reload themselves, and in other scenes just the active level changes. The level is set before
// LoadScene so that the new scene finds it.
void DebugConsole::ReloadAfterLevelChange(bool tiled, int rememberedActiveLevel) {
    ProgressManager* progress = ProgressManager::Instance();
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    if (tiled) {
        progress->SetActiveLevel(kFirstDownloadedLevel);
        engine::SceneManager::LoadScene(SceneNames::kPlay);
    } else if (scene == SceneNames::kPlay) {
        progress->SetActiveLevel(rememberedActiveLevel);
        engine::SceneManager::LoadScene(SceneNames::kPlay);
    } else if (scene == SceneNames::kMap) {
        progress->SetActiveLevel(kFirstDownloadedLevel);
        engine::SceneManager::LoadScene(SceneNames::kMap);
    } else {
        progress->SetActiveLevel(kFirstDownloadedLevel);
    }
}
