#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "frame/game_templates.h"
#include "services/consent_view_templates.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

// The first scene's start-up: makes sure the console exists before anything
// logs, shows "Loading...", runs the consent flow when it is needed (its first
// use of the progress store loads the player's state) and then loads "Menu".
class InitialLoaderScript : public engine::Component {
  public:
    std::string consolePrefab = GameTemplateNames::kDebugConsole;
    std::string spriteAtlasBinderPrefab = GameTemplateNames::kSpriteAtlasBinder;
    std::string consentViewPrefab = ConsentViewTemplates::kConsentView;
    engine::Handle<engine::Text> loadingText;

    // The consent flow's completion: starts loading "Menu".
    void LoadMenuScene();
    // Loads nextLevel, letting it activate once the progress passes 0.8.
    engine::Routine LoadSceneAsyncByName(std::string nextLevel, std::function<void(float)> progressDelegate);
    static void SetProgress(float progress);

    // Compared in double precision, strictly above 0.8.
    static bool ShouldAllowSceneActivation(double progress) { return progress > 0.8; }

  protected:
    void Awake() override;
    void Start() override;
};
