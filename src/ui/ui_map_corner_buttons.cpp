#include "ui/ui_map_corner_buttons.h"

#include "engine/core/game_object.h"
#include "engine/device/url.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/firebase_helper.h"
#include "frame/scene_transition_manager.h"
#include "map/map_opening_outside_calls.h"
#include "progress/progress_manager.h"

namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kSocialGrowDelay = 0.4f;

void GrowIn(engine::Transform* target, float delay) {
    target->SetLocalScale({0, 0, 0});
    engine::TweenScale(target, 1.0f, kGrowSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetDelay(delay)
        .SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
}

}  // namespace

UICloudButtonScript::Look UICloudButtonScript::LookOf(int status) {
    switch (status) {
        case 0: return {"Cloud Backup", &UICloudButtonScript::fail};
        case 1: return {"Progress Saved", &UICloudButtonScript::success};
        case 2: return {"Connecting...", &UICloudButtonScript::wait};
        case 3: return {"Syncing...", &UICloudButtonScript::wait};
        default: return {"Connection Error", &UICloudButtonScript::fail};
    }
}

void UICloudButtonScript::Start() {
    if (button == nullptr) return;
    GrowIn(button->transform(), 0);
    button->onClick().AddListener([] { MapOpeningOutsideCalls::SignInToCloud(false); });
}

void UICloudButtonScript::Update() {
    const Look look = LookOf(MapOpeningOutsideCalls::GetCloudAvailability());
    if (text != nullptr && text->text() != look.text) text->SetText(look.text);
    if (symbol != nullptr && symbol->sprite() != this->*look.sprite) symbol->SetSprite(this->*look.sprite);
}

void UIInstagramButtonScript::Start() {
    if (button == nullptr) return;
    const ProgressManager* progress = ProgressManager::Instance();
    if (progress == nullptr || progress->GetHighestCompletedLevel() <= kHiddenUpToLevel) {
        button->gameObject()->SetActive(false);
        return;
    }
    button->gameObject()->SetActive(true);
    GrowIn(button->transform(), kSocialGrowDelay);
    button->onClick().AddListener([] { engine::Url::Open(FirebaseHelper::GetInstagramUrl()); });
}
