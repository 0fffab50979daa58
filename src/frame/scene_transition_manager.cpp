/*
 * Runs a scene change in two halves joined by the transit scene. The first half makes the loading
 * screen if there is none, raises the in-progress flag and switches to the transit scene once the
 * clouds report cover. The second half starts a routine that loads the target and then uncovers
 * it, and the flag drops only when uncovering has finished. Both halves still work without clouds,
 * so a missing screen costs the effect and not the change.
 */
#include "frame/scene_transition_manager.h"

#include <utility>

#include "engine/core/async_operation.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/tween/tween_manager.h"
#include "frame/cloud_transition_handler.h"
#include "frame/game_manager.h"
#include "frame/scene_names.h"

namespace {

constexpr int kFramesAfterLoad = 2;

void SetTransitionInProgress(bool inProgress) {
    if (GameManager::instance != nullptr) GameManager::instance->sceneTransitionInProgress = inProgress;
}

void SwitchToTransitScene() {
    // The tweens go before the load call, while the scene they belong to is still current.
    engine::TweenManager::Instance().Kill(SceneTransitionManager::kDestroyOnSceneChangeId, false);
    engine::SceneManager::LoadScene(SceneNames::kLoading);
}

}  // namespace

void SceneTransitionManager::FadeInToLoadingScene() {
    if (!loadingScreenInstance) {
        engine::GameObject* screen = engine::Templates::Instantiate(loadingScreenPrefab, engine::Vec3{});
        if (screen != nullptr) {
            engine::GameObject::DontDestroyOnLoad(screen);
            loadingScreenInstance = screen->handle();
        }
    }
    // Raised before covering starts, because without clouds the switch follows at once.
    SetTransitionInProgress(true);
    if (CloudTransitionHandler* clouds = Clouds()) {
        clouds->Cover(SwitchToTransitScene);
    } else {
        // Without clouds the change still happens, uncovered.
        SwitchToTransitScene();
    }
}

void SceneTransitionManager::FadeOutFromLoadingScene(const std::string& nextScene) {
    // The routine spans many frames, so the callback looks the manager up again; if it is gone,
    // the flag is still cleared.
    const engine::Handle<SceneTransitionManager> self = engine::HandleOf(this);
    const auto uncover = [self] {
        const auto finished = [] { SetTransitionInProgress(false); };
        SceneTransitionManager* manager = self.Get();
        CloudTransitionHandler* clouds = manager != nullptr ? manager->Clouds() : nullptr;
        if (clouds != nullptr) {
            clouds->Uncover(finished);
        } else {
            finished();
        }
    };
    StartRoutine(AsyncSceneLoader(nextScene, [](float) {}, uncover));
}

// The parameters are taken by value because a coroutine keeps its own copies across suspensions;
// references could dangle.
engine::Routine SceneTransitionManager::AsyncSceneLoader(std::string nextLevel,
                                                         std::function<void(float)> progressDelegate,
                                                         std::function<void()> OnLoadingComplete) {
    co_await engine::NextFrame();
    engine::AsyncOperation load = engine::SceneManager::LoadSceneAsync(nextLevel);
    load.SetAllowSceneActivation(false);
    while (!load.isDone()) {
        progressDelegate(load.progress());
        // At 0.89 activation stays held; at 0.9 it is released and the loop waits on for isDone.
        if (ShouldAllowSceneActivation(load.progress())) load.SetAllowSceneActivation(true);
        co_await engine::NextFrame();
    }
    co_await engine::WaitFrames(kFramesAfterLoad);
    if (load.isDone()) OnLoadingComplete();
}

CloudTransitionHandler* SceneTransitionManager::Clouds() const {
    engine::GameObject* screen = loadingScreenInstance.Get();
    return screen != nullptr ? screen->GetComponentInChildren<CloudTransitionHandler>(true) : nullptr;
}
