/*
 * Reads asset text and, when the reader accepts it, runs the game code that uses the result.
 * Rejected text ends the call early, since a rejection is a valid outcome. Require states what
 * must hold for whatever was accepted.
 */
#include "asset_readers.h"

#include <string>

#include "board/bubble_tutorial_table.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "game_testing/game_run.h"
#include "map/map_manager.h"
#include "map/map_world_template.h"
#include "map/world_template.h"
#include "reader_drivers.h"

namespace reader_fuzzing {

void FeedWorldTemplates(std::string_view input) {
    game_testing::GameRun run;
    engine::Log::SetStderrEnabled(false);
    auto worlds = WorldTemplates::Read(input);
    if (!worlds.ok()) return;
    MapManager* map = engine::GameObject::Create("GameManager")->AddComponent<MapManager>();
    map->worldPrefabs = worlds.value();
    engine::GameObject* container = engine::GameObject::Create("Worlds");
    // A world starts where the one below it ends: heights of 10 and 8 put the third world at 18.
    float bottom = 0;
    for (const WorldTemplate& world : map->worldPrefabs) {
        MapWorldTemplate::Build(world, {0, bottom, 0}, container->transform());
        bottom += world.height;
    }
    const int levels = map->GetTotalNumLevelsInBinary();
    // World and level numbers count from 1, so both loops include the total. Most results are
    // dropped; the calls are made to run the look-ups over every number.
    for (int world = 1; world <= map->GetTotalNumWorldsInBinary(); ++world) {
        map->GetNumLevelsInWorld(world);
        map->GetWorldTopDistanceFromMapBottom(world);
    }
    for (int level = 1; level <= levels; ++level) {
        Require(map->GetWorldNumberOfLevel(level) >= 1, "every level lies in a world");
        map->FindClosestLevelButtonIndex(map->GetLevelButtonDistanceFromMapBottom(level));
    }
}

void FeedBubbleTutorials(std::string_view input) {
    game_testing::GameRun run;
    engine::Log::SetStderrEnabled(false);
    auto table = BubbleTutorialTable::Read(input);
    if (!table.ok()) return;
    for (const BubbleTutorialTable::Definition& tutorial : table.value()) {
        // The tutorial popup shows the named sprite of the shipped folder.
        const engine::SpriteInfo& picture = engine::SpriteLibrary::Get(tutorial.sprite);
        // Just names holding ".." are checked, as they could climb out of the folder. Other names
        // may be found or missing.
        if (tutorial.sprite.find("..") != std::string::npos)
            Require(picture.missing, "a sprite name never leaves the sprites folder");
    }
}

}  // namespace reader_fuzzing
