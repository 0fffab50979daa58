#include "ui/ui_overlay_message_script.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/ui_tweens.h"
#include "frame/scene_transition_manager.h"

void UIOverlayMessageScript::ShowMessage(const std::string& message) {
    engine::TweenManager& tweens = engine::TweenManager::Instance();
    container->gameObject()->SetActive(true);
    tweens.KillTarget(this);
    tweens.KillTarget(container);
    tweens.KillTarget(text);
    container->SetLocalScale({0, 0, 1});
    container->SetLocalPosition({0, 0, 0});
    text->SetAlpha(1);
    text->SetText(message);
    engine::GameObject* shown = container->gameObject();
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.Append(engine::TweenScale(container, 1.0f, 0.1f).SetEase(engine::Ease::OutQuad))
        .Append(engine::TweenLocalMoveY(container, 200, 2.5f).SetEase(engine::Ease::OutQuad))
        .Append(engine::TweenFade(text, 0, 1).SetEase(engine::Ease::OutQuad))
        .AppendCallback([shown] { shown->SetActive(false); });
    sequence.SetId(SceneTransitionManager::kDestroyOnSceneChangeId).SetTarget(this).SetLink(engine::HandleOf(static_cast<engine::Object*>(shown)));
}

void UIOverlayMessageScript::LateUpdate() {
    if (background != nullptr && text != nullptr) background->SetAlpha(text->alpha() * 0.8f);
}
