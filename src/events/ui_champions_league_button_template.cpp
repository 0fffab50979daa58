/*
 * Builds the league's map button from the shared side button and gives the league's script the
 * parts it drives. The builder is registered by name, and the Has check lets RegisterAll run more
 * than once.
 */
#include "events/ui_champions_league_button_template.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/rect_transform.h"
#include "events/ui_champions_league_button_script.h"
#include "ui/ui_map_side_button_template.h"

void UIChampionsLeagueButtonTemplate::RegisterAll() {
    if (!engine::Templates::Has("UIChampionsLeagueButton"))
        engine::Templates::Register("UIChampionsLeagueButton", &Build);
}

engine::GameObject* UIChampionsLeagueButtonTemplate::Build() {
    const UIMapSideButtonTemplate::Parts parts =
        UIMapSideButtonTemplate::Build("UIChampionsLeagueButton", "ui_map_side_button", "ui_map_league_symbol");
    // These are plain copies from the shared builder's result, so a part added there reaches this
    // script through another assignment here.
    auto* script = parts.root->gameObject()->AddComponent<UIChampionsLeagueButtonScript>();
    script->mapScreenButton = parts.mapScreenButton;
    script->button = parts.button;
    script->buttonSymbol = parts.buttonSymbol;
    script->animator = parts.animator;
    script->timerText = parts.timerText;
    script->attentionTag = parts.attentionTag;
    script->clock = parts.clock;
    return parts.root->gameObject();
}
