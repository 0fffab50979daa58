#include "ui/ui_blocker_script.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

void UIBlockerScript::Start() {
    engine::Transform* symbol = loadingSymbol.Get();
    if (symbol == nullptr) return;
    engine::TweenLocalRotate(symbol, -360, 1)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1)
        .SetId(engine::TweenId(static_cast<const void*>(gameObject())));
}

void UIBlockerScript::Remove() {
    engine::TweenManager::Instance().Kill(engine::TweenId(static_cast<const void*>(gameObject())));
    engine::Object::Destroy(gameObject());
}
