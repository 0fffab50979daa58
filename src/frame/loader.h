#pragma once

#include <string>

#include "engine/core/component.h"
#include "frame/game_templates.h"

// The loader object of the scenes after the first. When created it makes,
// each only when missing, the console, the sprite-atlas binder, the sound,
// haptics and purchase managers, and last the persistent root object.
class Loader : public engine::Component {
  public:
    std::string consolePrefab = GameTemplateNames::kDebugConsole;
    std::string spriteAtlasBinderPrefab = GameTemplateNames::kSpriteAtlasBinder;
    std::string gameManagerPrefab = GameTemplateNames::kGameManager;

  protected:
    void Awake() override;
};
