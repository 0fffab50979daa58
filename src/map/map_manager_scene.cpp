/*
 * Opens the map scene: brings the published worlds up to date, reads the progress, builds the
 * layout, starts the ambience and then plays the opening steps. The steps are gathered in
 * sceneOpenEvents, where those for a level just finished go to the front, and are handed to the
 * queue in one go. A step must call its completion even when its object is gone, since the next
 * one waits for it.
 */
#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_manager.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "frame/sound_manager.h"
#include "map/cloud_barrier_script.h"
#include "map/map_button_script.h"
#include "map/map_manager.h"
#include "map/map_opening_steps.h"
#include "map/map_scene_open_queue.h"
#include "map/map_templates.h"
#include "play/star_power_helper.h"
#include "progress/progress_manager.h"
#include "ui/ui_manager.h"
#include "engine/audio/audio_clips.h"

namespace {

constexpr float kFirstStepDelay = 0.25f;
constexpr int kBackupLeastFreeMegabytes = 10;
constexpr int kBackupAfterLevel = 11;
const engine::Vec3 kStarPowerGaugePosition{0, -500, 0};

void StartAmbience(engine::AudioSource* source, const std::string& clip) {
    if (source == nullptr) return;
    // Ends a tween still acting on this source, which would work against the volume UpdateAmbience
    // sets. A source already playing keeps its clip and volume; a new one starts silent and is
    // faded in there.
    engine::TweenManager::Instance().KillTarget(source);
    if (!source->isPlaying()) {
        source->SetClip(engine::AudioClips::Get(clip));
        source->SetLoop(true);
        source->SetVolume(0);
        source->Play();
    }
}

}  // namespace

void MapManager::RegisterAssets() { MapTemplates::RegisterAll(); }

void MapManager::InitializeScene() {
    ProgressManager* progress = ProgressManager::Instance();
    // Comes first because the counts read by ReadGameState and InitializeMap depend on it.
    progress->CheckAndUpdateMaxPublishedWorlds();
    sceneOpenEvents.clear();
    MapOpeningSteps::SendMapScreenOpen();
    isScrollingDisabled = false;
    cameraAspectRatio = 0;
    // Before InitializeMap, which works out the camera limits from the orthographic size set here.
    FitCamera();
    ReadGameState();
    sceneHud = MapSceneHud::Initialize();
    InitializeMap();
    if (SoundManager::instance != nullptr) {
        StartAmbience(SoundManager::instance->mapBirdSource, birdsClip);
        StartAmbience(SoundManager::instance->mapSpaceSource, spaceClip);
    }
    if (Helper::GetStorageSpaceMB() > kBackupLeastFreeMegabytes && progress->GetHighestCompletedLevel() > kBackupAfterLevel) {
        progress->WriteProgressToLocalBackupFile();
    }
    MapOpeningSteps::QueueBackSteps(sceneOpenEvents, *this, sceneHud);
    RunSceneOpenEvents(kFirstStepDelay);
}

void MapManager::QueueFinishedLevelSteps() {
    GameManager* game = GameManager::instance;
    MapButtonScript* active = activeLevelButton.Get();
    if (game == nullptr || active == nullptr) return;
    const int n = game->passingVariables.newStarsToAnimate;
    if (n < 1 || n > 3) return;
    // Cleared so that the next opening does not show the same stars again.
    game->passingVariables.newStarsToAnimate = 0;
    ProgressManager* progress = ProgressManager::Instance();
    // The store already includes the new stars: 3 stored with 2 new means 1 old star.
    const int oldStars = progress->GetStarCount(lastPlayedLevel) - n;
    active->InitializeNewStars(oldStars, n);
    active->transform()->SetAsLastSibling();

    const engine::Handle<MapButtonScript> activeHandle = activeLevelButton;
    std::list<SceneOpenEvent> steps;
    // Steps run later, so they hold handles and look the object up again when their turn comes.
    steps.push_back([activeHandle, oldStars, n](std::function<void()> OnComplete) {
        if (MapButtonScript* button = activeHandle.Get()) {
            button->HighlightNewStars(oldStars, n, OnComplete);
        } else if (OnComplete) {
            OnComplete();
        }
    });
    if (StarPowerHelper::IsStarPowerEnabled()) {
        const int increment = game->passingVariables.newStarPowerLevelIncrement;
        game->passingVariables.newStarPowerLevelIncrement = 0;
        if (increment > 0) {
            const int level = progress->GetCurrentStarPowerLevel();
            steps.push_back([level, increment](std::function<void()> OnComplete) {
                if (UIManager::instance != nullptr) {
                    // The level read is the one after the gain: level 5 with an increment of 2 is
                    // shown rising from 3.
                    UIManager::instance->ShowStarPowerMapSceneAnimation(kStarPowerGaugePosition, level - increment,
                                                                        increment, OnComplete);
                } else if (OnComplete) {
                    OnComplete();
                }
            });
        }
    }
    const int total = progress->GetTotalStarCount();
    // Compares the worlds open before and after these stars. With 30 needed, going from 29 to 31
    // opens a world.
    if (GetHighestAvailableWorld(total - n) < GetHighestAvailableWorld(total)) {
        if (CloudBarrierScript* barrier = cloudBarrier.Get()) {
            // The barrier already stands on top of the newly opened world; this height is its
            // distance from that world's foot.
            const float height = lastWorldHeight;
            const int missing =
                progress->GetStarsNeededToCompleteWorld(highestAvailableWorld - 1).value_or(0) - total;
            barrier->InitializeOpenLockAnimation(height, missing);
            const engine::Handle<CloudBarrierScript> barrierHandle = cloudBarrier;
            steps.push_back([barrierHandle, height](std::function<void()> OnComplete) {
                if (CloudBarrierScript* b = barrierHandle.Get()) {
                    b->OpenLockAnimation(height, OnComplete);
                } else if (OnComplete) {
                    OnComplete();
                }
            });
        }
    }
    MapButtonScript* next = nextLevelButton.Get();
    // True for a first completion at the front of the player's progress; improving an old result
    // opens no level. The button is set to its closed look now, so it does not appear open before
    // its step runs.
    if (next != nullptr && lastPlayedLevel == progress->GetHighestCompletedLevel() && oldStars == 0) {
        next->InitializeAsDeactivated();
        const engine::Handle<MapButtonScript> nextHandle = nextLevelButton;
        steps.push_back([nextHandle](std::function<void()> OnComplete) {
            if (MapButtonScript* button = nextHandle.Get()) {
                button->HighlightNewLevel(OnComplete);
            } else if (OnComplete) {
                OnComplete();
            }
        });
    }
    // Keeps the order of the steps (stars, star power, lock, next level) and puts them ahead of
    // any already queued.
    sceneOpenEvents.splice(sceneOpenEvents.begin(), steps);
}

void MapManager::RunSceneOpenEvents(float firstEventStartingDelay) {
    std::list<SceneOpenEvent> steps;
    // Empties the member before the run, so the steps cannot be started a second time from it.
    steps.swap(sceneOpenEvents);
    MapSceneOpenQueue::Run(std::move(steps), firstEventStartingDelay);
}
