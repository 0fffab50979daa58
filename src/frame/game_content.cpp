/*
 * Fills the engine's registries in a fixed order, with sorting layers first and scenes last, so
 * the layers, sounds and templates are already registered when the scenes are.
 */
#include "frame/game_content.h"

#include "engine/render/sorting_layers.h"
#include "frame/game_scenes.h"
#include "frame/game_templates.h"
#include "frame/menu_templates.h"
#include "frame/sound_recipes.h"
#include "frame/special_fx_templates.h"
#include "services/consent_view_templates.h"

void RegisterGameContent() {
    engine::SortingLayers::Define({"Default", "SpecialFX", "UIDefault", "UIPopup"});
    RegisterSoundRecipes();
    SpecialFXTemplates::Register();
    RegisterGameTemplates();
    RegisterMenuTemplates();
    RegisterConsentViewTemplates();
    RegisterGameScenes();
}
