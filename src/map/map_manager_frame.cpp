/*
 * Steps the open map: the scroller runs first, and the camera height read after it sets the
 * ambience mix and decides which completed levels hold a pooled button. Pool buttons pass between
 * invisibleButtons and visibleButtons, while levelButtons, indexed by level minus one, records
 * which button stands on a level. Pruning comes before padding so that buttons freed in a frame
 * can be lent again in that same frame.
 */
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "frame/scene_names.h"
#include "frame/sound_manager.h"
#include "map/map_ambience.h"
#include "map/map_button_script.h"
#include "map/map_manager.h"
#include "map/smooth_vertical_scrolling.h"

namespace {

constexpr float kVolumeKept = 0.9f;

}  // namespace

bool MapManager::IsMapSceneActive() const { return engine::SceneManager::ActiveSceneName() == SceneNames::kMap; }

void MapManager::Update() {
    if (IsMapSceneActive() && instance == this) MapFrame();
}

void MapManager::MapFrame() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr || !worldContainer) return;
    if (SmoothVerticalScrolling* scrolling = GetScrollingScript()) scrolling->ManualUpdate();
    const float y = camera->transform()->position().y;
    UpdateAmbience(y);
    FitCamera();
    PruneButtons(y);
    PadButtons(y);
}

void MapManager::UpdateAmbience(float cameraY) {
    birdsTargetVolume = MapAmbience::BirdsTargetAt(cameraY);
    spaceTargetVolume = 1 - birdsTargetVolume;
    if (SoundManager::instance == nullptr) return;
    const auto follow = [](engine::AudioSource* source, float target) {
        // Covers a tenth of the remaining way per frame: from 0 towards 1 the volume goes 0.1,
        // 0.19, 0.271.
        if (source != nullptr) source->SetVolume(kVolumeKept * source->volume() + (1 - kVolumeKept) * target);
    };
    follow(SoundManager::instance->mapBirdSource, birdsTargetVolume);
    follow(SoundManager::instance->mapSpaceSource, spaceTargetVolume);
}

void MapManager::FitCamera() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const float aspect = camera->aspect();
    // InitializeScene resets the stored ratio to 0, so an opening gets past this test. An aspect
    // of 0.5 then gives a size of 7.68 / 0.5 = 15.36.
    if (std::abs(aspect - cameraAspectRatio) <= std::numeric_limits<float>::min()) return;
    cameraAspectRatio = aspect;
    camera->SetOrthographicSize(kHalfViewWidth / aspect);
}

void MapManager::PruneButtons(float cameraY) {
    const int k = FindClosestLevelButtonIndex(cameraY);
    for (std::size_t i = 0; i < visibleButtons.size(); ++i) {
        MapButtonScript* button = visibleButtons[i].Get();
        if (button == nullptr) continue;
        const int level = button->level;
        // k counts from 0 and level from 1: with k = 50, levels 29 to 71 stay, 43 in all, the size
        // of the pool. PadButtons fills levels 30 to 71, all inside that range, so a button just
        // lent is not taken back while k stays the same.
        if (std::abs(level - k) <= kPoolReach) continue;
        if (level >= 1 && level <= static_cast<int>(levelButtons.size())) levelButtons[static_cast<std::size_t>(level - 1)] = {};
        // The entry moved into this place is looked at on the next frame.
        visibleButtons[i] = visibleButtons.back();
        visibleButtons.pop_back();
        invisibleButtons.push_back(engine::HandleOf(button));
    }
}

void MapManager::PadButtons(float cameraY) {
    const int k = FindClosestLevelButtonIndex(cameraY);
    const int end = std::min(k + kPoolReach, static_cast<int>(levelButtons.size()));
    for (int a = std::max(0, k - kPoolReach); a < end && !invisibleButtons.empty(); ++a) {
        if (levelButtons[static_cast<std::size_t>(a)]) continue;
        const std::size_t slot = static_cast<std::size_t>(a / 11);
        engine::GameObject* world = slot < worlds.size() ? worlds[slot].Get() : nullptr;
        MapButtonScript* button = invisibleButtons.back().Get();
        invisibleButtons.pop_back();
        if (button == nullptr) continue;
        engine::Transform* t = button->transform();
        if (t->parent() == nullptr && world != nullptr) t->SetParent(world->transform(), false);
        // Set after the parent because this is a position in the world; a button that already has
        // a parent keeps it when it moves to another level.
        t->SetPosition(buttonGlobalPositions[static_cast<std::size_t>(a)]);
        button->SetupButton(a + 1, true, GetLevelStars(a + 1));
        levelButtons[static_cast<std::size_t>(a)] = engine::HandleOf(button);
        visibleButtons.push_back(engine::HandleOf(button));
    }
}
