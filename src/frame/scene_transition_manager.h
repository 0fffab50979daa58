#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "frame/game_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

class CloudTransitionHandler;

// Changes scene behind a cloud cover: cover, drop the tweens that must not
// outlive the old scene, switch to the transit scene, load the target there
// and uncover it. A component of the persistent root object; reached through
// GameManager::transitionManager.
class SceneTransitionManager : public engine::Component {
  public:
    // Tweens with this id die, without completing, when the screen is covered.
    static constexpr const char* kDestroyOnSceneChangeId = "DestroyOnSceneChange";

    // The loading screen's template and the one screen made from it on the
    // first transition; it is kept for the rest of the run.
    std::string loadingScreenPrefab = GameTemplateNames::kLoadingScreen;
    engine::Handle<engine::GameObject> loadingScreenInstance;

    // First half: cover, then switch to "Loading".
    void FadeInToLoadingScene();
    // Second half, from the transit scene's set-up: load nextScene, then uncover.
    void FadeOutFromLoadingScene(const std::string& nextScene);

    // Loads nextLevel with activation held until the progress reaches the
    // ready mark, and calls OnLoadingComplete two frames after the load is done.
    static engine::Routine AsyncSceneLoader(std::string nextLevel, std::function<void(float)> progressDelegate,
                                            std::function<void()> OnLoadingComplete);

    // The transit scene lets the target activate from 0.9 on.
    static bool ShouldAllowSceneActivation(float progress) { return progress >= 0.9f; }

  private:
    CloudTransitionHandler* Clouds() const;
};
