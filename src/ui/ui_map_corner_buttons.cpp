/*
 * Runs the map's two corner buttons, which both grow in and get their tap listener in Start. The
 * cloud button then polls the backup status each frame, while the social button decides once, in
 * Start, whether it is shown at all.
 */
#include "ui/ui_map_corner_buttons.h"

#include "engine/core/game_object.h"
#include "engine/device/url.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/firebase_helper.h"
#include "frame/scene_transition_manager.h"
#include "progress/progress_manager.h"
#include "services/cloud_save_manager.h"
#include "services/cloud_save_status.h"
#include "services/google_play_saved_games_helper.h"

namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kSocialGrowDelay = 0.4f;

void GrowIn(engine::Transform* target, float delay) {
    // The scale drops to zero at once, not when the tween begins, so the button does not show at
    // full size during the delay.
    target->SetLocalScale({0, 0, 0});
    engine::TweenScale(target, 1.0f, kGrowSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetDelay(delay)
        .SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
}

}  // namespace

void UICloudButtonScript::Start() {
    if (button == nullptr) return;
    GrowIn(button->transform(), 0);
    button->onClick().AddListener([] { GooglePlaySavedGamesHelper::SignInToCloud(false); });
}

void UICloudButtonScript::Update() {
    const CloudSaveStatus::Look look = CloudSaveStatus::LookOf(CloudSaveManager::GetCloudAvailability());
    // A symbol that is neither success nor wait falls through to the fail sprite. Text and sprite
    // are set just when they differ from what is shown, so an unchanged status costs two
    // comparisons per frame.
    const std::string& sprite = look.symbol == CloudSaveStatus::Symbol::success ? success
                                : look.symbol == CloudSaveStatus::Symbol::wait  ? wait
                                                                                : fail;
    if (text != nullptr && text->text() != look.text) text->SetText(std::string(look.text));
    if (symbol != nullptr && symbol->sprite() != sprite) symbol->SetSprite(sprite);
}

void UIInstagramButtonScript::Start() {
    if (button == nullptr) return;
    const ProgressManager* progress = ProgressManager::Instance();
    // The test is on completed levels: 32 still hides the button, 33 shows it. Missing progress
    // hides it too, and no listener is added then.
    if (progress == nullptr || progress->GetHighestCompletedLevel() <= kHiddenUpToLevel) {
        button->gameObject()->SetActive(false);
        return;
    }
    button->gameObject()->SetActive(true);
    GrowIn(button->transform(), kSocialGrowDelay);
    button->onClick().AddListener([] { engine::Url::Open(FirebaseHelper::GetInstagramUrl()); });
}
