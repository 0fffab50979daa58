/*
 * Turns the stored progress into the map's layout. ReadGameState copies progress into the scene
 * fields, and InitializeMap, which relies on them and on a camera already fitted, stacks the
 * worlds from y = 0 upwards, gives levels their buttons and sets the barrier on the highest open
 * world. The camera is placed twice, first around the level to play and again once the barrier
 * exists and can be measured against the HUD. Last come the steps for a level just finished, which
 * need the buttons and the barrier in place.
 */
#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"
#include "engine/device/display.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "map/cloud_barrier_script.h"
#include "map/map_button_script.h"
#include "map/map_manager.h"
#include "map/map_world_template.h"
#include "map/smooth_vertical_scrolling.h"
#include "progress/progress_manager.h"
#include "ui/ui_manager.h"
#include "ui/ui_map_hud_templates.h"

namespace {

// A level the store holds beyond every world (a broken file or cloud copy)
// is taken as the last level, so the map never looks up a world that does not exist.
int ClampedToMap(int level, int lastLevel, const char* what) {
    // With no levels known (lastLevel 0) there is nothing to clamp to and the level passes
    // unchanged.
    if (lastLevel <= 0 || level <= lastLevel) return level;
    engine::Log::Error(std::string(what) + " " + std::to_string(level) + " is beyond the map; using level " +
                       std::to_string(lastLevel));
    return lastLevel;
}

}  // namespace

void MapManager::ReadGameState() {
    ProgressManager* progress = ProgressManager::Instance();
    const int lastLevel = GetTotalNumLevelsInBinary();
    highestCompletedLevel = ClampedToMap(progress->GetHighestCompletedLevel(), lastLevel, "Highest completed level");
    const int active = progress->GetActiveLevel();
    lastPlayedLevel = ClampedToMap(active < 2 ? 1 : active, lastLevel, "Active level");
    starsEarnedPerLevel.clear();
    for (int level = 1; level <= highestCompletedLevel; ++level) starsEarnedPerLevel.push_back(progress->GetStarCount(level));
    starsEarnedTotal = progress->GetTotalStarCount();
    highestAvailableWorld = GetHighestAvailableWorld();
    starsNeededForNextWorld = -1;
    // The number of published levels is also the number of the last published level, so its world
    // is the last published one. At or beyond it the value stays -1; otherwise a requirement of 30
    // with 24 stars earned gives 6.
    if (highestAvailableWorld < GetWorldNumberOfLevel(GetTotalNumOfLevelsCurrentlyPublished())) {
        starsNeededForNextWorld = progress->GetStarsNeededToCompleteWorld(highestAvailableWorld).value_or(0) - starsEarnedTotal;
    }
    DebugConsole::Log("Highest Completed Level " + std::to_string(highestCompletedLevel));
    DebugConsole::Log("Highest Available World " + std::to_string(highestAvailableWorld));
    DebugConsole::Log("Total Stars " + std::to_string(starsEarnedTotal));
    DebugConsole::Log("Stars Needed For Next World" + std::to_string(starsNeededForNextWorld));
}


float MapManager::HudDepthInWorld(float orthographicSize) {
    const UIManager* ui = UIManager::instance;
    const engine::Canvas* canvas = ui != nullptr ? ui->GetUICanvas() : nullptr;
    const int height = engine::Display::Height();
    if (canvas == nullptr || height <= 0) return 0;
    const engine::ScreenRect safe = engine::Display::SafeArea();
    const float inset = std::max(0.0f, static_cast<float>(height) - (safe.y + safe.height));
    const float pixels = UIMapHudTemplates::kBelowTopRow * canvas->scaleFactor() + inset;
    // The view is 2 * orthographicSize world units high over the full pixel height: 200 pixels of
    // a 2000 pixel screen at size 10 are 200 * 20 / 2000 = 2 units.
    return pixels * 2 * orthographicSize / static_cast<float>(height);
}

void MapManager::InitializeMap() {
    const int published = GetTotalNumWorldsCurrentlyPublished();
    const int available = highestAvailableWorld;
    worldHeights.clear();
    for (int w = 1; w <= published; ++w) worldHeights.push_back(worldPrefabs[static_cast<std::size_t>(w - 1)].height);
    worlds.assign(static_cast<std::size_t>(published), {});
    levelButtons.clear();
    buttonGlobalPositions.clear();
    visibleButtons.clear();
    invisibleButtons.clear();
    activeLevelButton = {};
    nextLevelButton = {};
    cloudBarrier = {};

    engine::GameObject* container = engine::GameObject::Create("worldContainer");
    worldContainer = engine::HandleOf(container);
    auto* scrolling = container->AddComponent<SmoothVerticalScrolling>();
    const float top = GetWorldTopDistanceFromMapBottom(available);
    const engine::Camera* camera = engine::Camera::main();
    const float size = camera != nullptr ? camera->orthographicSize() : 0;
    // The HUD covers the top of the view: the map scrolls that much further,
    // so the callout at the top comes out below it, and it opens with the
    // level to play in the middle of what the HUD leaves free.
    const float hud = HudDepthInWorld(size);
    const float headroom = kScrollHeadroom + hud;
    scrolling->totalScrollingAreaHeight = top + headroom;

    // Half the HUD's depth puts the level in the middle of the free part. With size 12, hud 2 and
    // the level at 20, y is 21: the view spans 9 to 33, the HUD covers 31 to 33, and 20 is the
    // middle of 9 to 31.
    float y = GetLevelButtonDistanceFromMapBottom(lastPlayedLevel) + hud / 2;
    // The lower limit keeps the view's bottom edge at or above 0, the upper one its top edge at or
    // below top + headroom. Where the two conflict, the upper limit wins because it is applied
    // last.
    if (y < size) y = size;
    if (y > top - size + headroom) y = top - size + headroom;
    scrolling->SetCameraY(y, 0);

    for (int k = 0; k < kButtonPoolSize; ++k) {
        if (engine::GameObject* pooled = engine::Templates::Instantiate(levelButtonPrefab)) {
            // The pool starts without parent or position; PadButtons supplies both when it lends a
            // button.
            invisibleButtons.push_back(engine::HandleOf(pooled->GetComponent<MapButtonScript>()));
        }
    }

    float bottom = 0;
    int level = 1;
    for (int j = 1; j <= published && j <= available + 1; ++j) {
        PlaceWorld(j, bottom, level, available);
        // The locked world does not raise bottom, so the loop ends with bottom at the top of the
        // highest open world, where the barrier goes. Heights 20, 25 and 30 with two worlds open
        // put the worlds at 0, 20 and 45 and the barrier at 45, and leave lastWorldHeight at 25.
        if (j <= available) {
            lastWorldHeight = worldHeights[static_cast<std::size_t>(j - 1)];
            bottom += lastWorldHeight;
        }
    }
    PlaceBarrier(available, bottom);
    scrolling->SetCameraY(LockClearOfHud(y, size, hud, top - size + headroom), 0);
    if (activeLevelButton) QueueFinishedLevelSteps();
}

void MapManager::PlaceWorld(int j, float bottom, int& level, int available) {
    const WorldTemplate& world = worldPrefabs[static_cast<std::size_t>(j - 1)];
    engine::GameObject* placed = MapWorldTemplate::Build(world, {0, bottom, 0}, worldContainer.Get()->transform());
    auto* canvas = placed->GetComponent<engine::Canvas>();
    canvas->SetWorldCamera(engine::Camera::main());
    // The locked world is drawn but takes no touches.
    canvas->SetRaycastsEnabled(j <= available);
    worlds[static_cast<std::size_t>(j - 1)] = engine::HandleOf(placed);

    const int active = lastPlayedLevel;
    for (const WorldTemplateChild& placeholder : world.LevelPlaceholders()) {
        const engine::Vec3 position{placeholder.x, bottom + placeholder.y, 0};
        // Filled for all placed levels, with or without a button, so that level - 1 is the index
        // PadButtons needs.
        buttonGlobalPositions.push_back(position);
        // Levels around the active and the highest completed one, and those above it, get a button
        // of their own. It is not entered in visibleButtons, so PruneButtons does not move it; the
        // opening steps can hold on to it.
        const bool own = LevelNear(level, active, 1) || LevelNear(level, highestCompletedLevel, 1) ||
                         level >= highestCompletedLevel;
        if (own) {
            engine::GameObject* object = engine::Templates::Instantiate(levelButtonPrefab, position, placed->transform());
            auto* button = object != nullptr ? object->GetComponent<MapButtonScript>() : nullptr;
            if (button != nullptr) {
                // With 11 levels completed, level 12 is activated if its world is open. A button
                // that is not activated stays out of levelButtons, whose size is the limit up to
                // which PadButtons lends.
                const bool activated = level <= highestCompletedLevel + 1 && j <= available;
                button->SetupButton(level, activated, GetLevelStars(level));
                if (activated) levelButtons.push_back(engine::HandleOf(button));
                if (j <= available && level == active) activeLevelButton = engine::HandleOf(button);
                if (j <= available && level == active + 1) nextLevelButton = engine::HandleOf(button);
            }
        } else {
            // An empty entry keeps the index in step with the level and marks a place for the pool
            // to fill.
            levelButtons.emplace_back();
        }
        ++level;
    }
}

// Opening with the cloud barrier's lock and speech bubble half under the HUD
// hides them under the counters: the camera rises until they are clear, or
// where the view is too short for them and the level to play, sinks until
// they are above it; either way the level to play stays in view.
float MapManager::LockClearOfHud(float cameraY, float orthographicSize, float hud, float highestCameraY) const {
    constexpr float kMargin = 0.2f;
    constexpr float kLevelButtonReach = 1;  // the level button's half height, about
    const CloudBarrierScript* barrier = cloudBarrier.Get();
    if (barrier == nullptr) return cameraY;
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    const auto include = [&](const engine::GameObject* object) {
        const auto* rect = object != nullptr && object->activeInHierarchy() ? object->GetComponent<engine::RectTransform>() : nullptr;
        if (rect == nullptr) return;
        for (const engine::Vec3& corner : rect->GetWorldCorners()) {
            low = std::min(low, corner.y);
            high = std::max(high, corner.y);
        }
    };
    include(barrier->lockPanel.Get());
    if (const engine::Button* info = barrier->infoButton.Get()) include(info->gameObject());
    include(barrier->speechBubble.Get());
    const float viewTop = cameraY + orthographicSize;
    // Nothing to do when no part is active (low keeps its start value above high), when all parts
    // lie above the view, or when all lie below the HUD.
    if (low > high || low >= viewTop || high <= viewTop - hud) return cameraY;
    const float level = GetLevelButtonDistanceFromMapBottom(lastPlayedLevel);
    // Puts the highest corner kMargin below the HUD. With size 12, hud 2 and corners from 39 to
    // 41, raised is 41 + 2 + 0.2 - 12 = 31.2, which is taken if the level button's lower edge is
    // above 19.2. Otherwise sunk is 39 - 12 = 27: the view ends at 39, just where the parts begin.
    const float raised = std::min(high + hud + kMargin - orthographicSize, highestCameraY);
    if (level - kLevelButtonReach > raised - orthographicSize) return raised;
    const float sunk = low - orthographicSize;
    if (level + kLevelButtonReach < sunk + orthographicSize - hud) return sunk;
    return cameraY;
}

void MapManager::PlaceBarrier(int available, float top) {
    engine::GameObject* object = engine::Templates::Instantiate(cloudBarrierPrefab, {0, top, 0});
    if (object == nullptr) return;
    auto* barrier = object->GetComponent<CloudBarrierScript>();
    cloudBarrier = engine::HandleOf(barrier);
    cloudBarrierY = top;
    if (engine::GameObject* lock = barrier->lockPanel.Get()) lock->SetActive(true);
    int openLevels = 0;
    for (int w = 1; w <= available; ++w) openLevels += GetNumLevelsInWorld(w);
    const int lastPublishedWorld = GetWorldNumberOfLevel(GetTotalNumOfLevelsCurrentlyPublished());
    // The last open level lies in the last published world when all published worlds are open. The
    // barrier then has no star count to show, but a countdown to the next world or a closing text.
    if (GetWorldNumberOfLevel(openLevels) == lastPublishedWorld) {
        if (GetTotalNumWorldsCurrentlyPublished() < GetTotalNumWorldsInBinary()) {
            // The barrier keeps this function, so it holds a handle that can be checked instead of
            // a bare pointer to the map.
            const engine::Handle<MapManager> self = engine::HandleOf(this);
            barrier->Setup(std::function<int()>([self] {
                const MapManager* map = self.Get();
                if (map != nullptr && map->HasNewWorldsBeenPublishedSinceBeginningOfMapScene()) return 0;
                return static_cast<int>(FirebaseHelper::GetSecondsToNextWorldPublish());
            }));
        } else {
            barrier->Setup(std::string("More Levels Coming Soon!"));
        }
    } else {
        const ProgressManager* progress = ProgressManager::Instance();
        barrier->Setup(progress->GetStarsNeededToCompleteWorld(available).value_or(0) - progress->GetTotalStarCount());
    }
    // available is at least 1 even when no world is published and worlds is empty; the barrier
    // then stays without a parent.
    if (available >= 1 && available <= static_cast<int>(worlds.size())) {
        if (engine::GameObject* world = worlds[static_cast<std::size_t>(available - 1)].Get()) {
            object->transform()->SetParent(world->transform(), true);
        }
    }
}
