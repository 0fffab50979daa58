/*
 * Drives the level catalogue and the saved game from raw text to playable state. The catalogue
 * path parses, checks bounds and then mends a copy of each level. The save path puts the input on
 * disk, starts a small game around it and compares the verdict on the file with what the load
 * does. A save judged resumable goes on into a running level.
 */
#include "board_readers.h"

#include <string>

#include "board/game_state.h"
#include "board/in_game_save_records.h"
#include "board/level_catalogue.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/io/json.h"
#include "engine/io/resources.h"
#include "engine/io/storage.h"
#include "engine/render/camera.h"
#include "engine/testing/headless_game.h"
#include "frame/game_manager.h"
#include "frame/game_run_state.h"
#include "progress/progress_manager.h"
#include "reader_drivers.h"

namespace reader_fuzzing {
namespace {

// A catalogue of a few small levels, so that each input sets a level up quickly.
constexpr const char* kFixtureCatalogue = POMBERLY_FUZZ_FIXTURES "/levels/basic";

}  // namespace

void FeedCatalogue(std::string_view input) {
    engine::Log::SetStderrEnabled(false);
    const std::string text = LevelCatalogue::PreprocessLevelText(input);
    auto world = LevelCatalogue::ParseAndName(text);
    // Levels may be absent even when the parse succeeds, so both are tested before the list is
    // used.
    if (!world.ok() || !world.value().levels) return;
    Require(world.value().levels->size() <= LevelCatalogue::kMaxLevels, "the level count is bounded");
    LevelCatalogue::CheckLayouts(world.value());
    for (const PlayManager::mylevel& entry : *world.value().levels) {
        // Checked on the entry as parsed, before the overrides and mends below could bring a value
        // into range.
        Require(entry.punishmentUpperLimit <= LevelCatalogue::kMaxPunishmentUpperLimit &&
                    entry.numPunishmentBubbles <= LevelCatalogue::kMaxPunishmentBubbles,
                "the queue and the wave are bounded");
        // Overrides and mends change a copy, so the catalogue stays as parsed for the look-up by
        // name. The mends come second and so also cover values that an override has set.
        PlayManager::mylevel level = entry;
        LevelCatalogue::ApplyOverrides(level, world.value());
        LevelCatalogue::MakePlayable(level);
        Require(level.punishmentUpperLimit >= 1 && level.numColors >= 1 && level.numColors <= 6,
                "a mended level is playable");
        LevelCatalogue::LayoutSide(level);
        if (entry.name) LevelCatalogue::FindLevelWithName(world.value(), *entry.name);
    }
}

void FeedInGameSave(std::string_view input) {
    ::ResetGameRunState();
    engine::testing::HeadlessGame run;
    engine::Log::SetStderrEnabled(false);
    engine::Resources::SetAssetsFolder(kFixtureCatalogue);
    progress_records::ProgressData played;
    played.highestLevelStarted = 3;
    // Both files have to be in place before the play manager looks for a save; the progress record
    // says level 3 was started.
    run.dataFolder().WriteRaw("data.json", engine::ToJsonText(played));
    run.dataFolder().WriteRaw("inGameSaved.json", input);

    engine::SceneManager::RegisterScene("Play", [] {
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
    });
    engine::SceneManager::LoadScene("Play");
    run.Step();
    GameManager root;
    // The game manager lives on this function's stack, so the shared pointer to it is cleared
    // again before the function returns.
    GameManager::instance = &root;
    engine::GameObject* manager = engine::GameObject::Create("GameManager");
    engine::GameObject::DontDestroyOnLoad(manager);
    PlayManager* play = manager->AddComponent<PlayManager>();

    // The verdict is taken before the load, because the load uses the file up and a later check
    // would find nothing.
    const bool resumable = play->validInGameSaveFileExists();
    root.shouldLoadInGameSave = true;
    play->GS = std::make_unique<PlayManager::gameState>();
    play->AttemptToLoadSaveGameFile();
    Require(play->GS->shouldLoadInSaveGame == resumable, "only a resumable save is resumed");
    Require(!engine::Storage::Exists("inGameSaved.json"), "a read save is not kept for the next start");
    if (resumable) {
        // The level plays on from the save, as after a restart.
        if (play->initializeGameElements()) run.Step(120);
    }
    // The manager was kept out of scene changes, so it is destroyed by hand. The step that follows
    // runs while the instance still points to root, so clean-up code can still reach it.
    engine::Object::Destroy(manager);
    run.Step();
    GameManager::instance = nullptr;
    engine::Resources::ResetAssetsFolder();
    ::ResetGameRunState();
}

}  // namespace reader_fuzzing
