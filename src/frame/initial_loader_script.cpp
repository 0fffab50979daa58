/*
 * Start-up runs as a chain: Awake creates whichever of the two shared objects is missing, Start
 * puts up the loading text and hands the consent flow a callback, and that callback starts a
 * routine that polls the menu load once a frame until it is done.
 */
#include "frame/initial_loader_script.h"

#include <utility>

#include "engine/core/async_operation.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "frame/debug_console.h"
#include "frame/scene_names.h"
#include "frame/sprite_atlas_binder.h"
#include "services/consent_manager.h"

void InitialLoaderScript::Awake() {
    if (DebugConsole::instance == nullptr) engine::Templates::Instantiate(consolePrefab);
    if (SpriteAtlasBinder::instance == nullptr) engine::Templates::Instantiate(spriteAtlasBinderPrefab);
}

void InitialLoaderScript::Start() {
    if (engine::Text* label = loadingText.Get()) label->SetText("Loading...");
    // The consent flow may finish after this component is gone, so the callback holds a handle and
    // looks the loader up again.
    const engine::Handle<InitialLoaderScript> self = engine::HandleOf(this);
    ConsentManager::Instance()->ShowConsentFlowIfNecessary(consentViewPrefab, [self] {
        if (InitialLoaderScript* loader = self.Get()) loader->LoadMenuScene();
    });
}

void InitialLoaderScript::LoadMenuScene() {
    StartRoutine(LoadSceneAsyncByName(SceneNames::kMenu, SetProgress));
}

void InitialLoaderScript::SetProgress(float /*progress*/) {}

engine::Routine InitialLoaderScript::LoadSceneAsyncByName(std::string nextLevel,
                                                          std::function<void(float)> progressDelegate) {
    engine::AsyncOperation load = engine::SceneManager::LoadSceneAsync(nextLevel);
    load.SetAllowSceneActivation(false);
    while (!load.isDone()) {
        progressDelegate(load.progress());
        // Decided afresh each frame: progress 0.5 holds the scene back, 0.85 lets it activate.
        load.SetAllowSceneActivation(ShouldAllowSceneActivation(load.progress()));
        co_await engine::NextFrame();
    }
}
