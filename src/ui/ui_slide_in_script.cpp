/*
 * Parks the widget 1000 units from its laid-out place and tweens it in or out when UIManager's
 * visibility changes. Update compares that flag with the widget's own isVisible, so a tween starts
 * once per change; without a manager the HUD counts as hidden.
 */
#include "ui/ui_slide_in_script.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "ui/ui_manager.h"

void UISlideInScript::Awake() {
    offset = slideFromBelow ? -kOffset : kOffset;
}

void UISlideInScript::Start() {
    // Read before the shift, since both tweens compute their end from it.
    targetPos = transform()->localPosition();
    transform()->SetLocalPosition({targetPos.x, targetPos.y + offset, targetPos.z});
}

void UISlideInScript::Update() {
    const bool shown = UIManager::instance != nullptr && UIManager::instance->isVisible;
    if (!isVisible && shown) {
        engine::TweenLocalMoveY(transform(), targetPos.y, duration).SetEase(engine::Ease::OutExpo);
        isVisible = true;
    } else if (isVisible && !shown) {
        engine::TweenLocalMoveY(transform(), targetPos.y + offset, duration).SetEase(engine::Ease::OutExpo);
        isVisible = false;
    }
}
