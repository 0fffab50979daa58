/*
 * Shows or hides one row's description and turns its arrow to match. The turns are relative, -90
 * to open and 90 to close, so the two calls must alternate; ExpandItem checks isExpanded before
 * each.
 */
#include "ui/ui_symbol_list_item_script.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

void UISymbolListItemScript::Open() {
    isExpanded = true;
    description->gameObject()->SetActive(true);
    TurnArrow(-90);
}

void UISymbolListItemScript::Close() {
    isExpanded = false;
    description->gameObject()->SetActive(false);
    TurnArrow(90);
}

void UISymbolListItemScript::TurnArrow(float degrees) {
    engine::Transform* arrow = expandArrow->transform();
    // Completed first, so the arrow always ends on a quarter turn.
    engine::TweenManager::Instance().CompleteTarget(arrow);
    engine::TweenManager::Instance().KillTarget(arrow);
    engine::TweenLocalRotate(arrow, degrees, kArrowTurnSeconds).SetRelative();
}
