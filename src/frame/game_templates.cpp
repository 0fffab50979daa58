#include "frame/game_templates.h"

#include <string>

#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "events/reward_manager.h"
#include "events/timed_challenge_manager.h"
#include "frame/apps_flyer_object.h"
#include "frame/cloud_transition_handler.h"
#include "frame/debug_console.h"
#include "frame/game_manager.h"
#include "frame/menu_manager.h"
#include "frame/scene_transition_manager.h"
#include "frame/scene_canvases.h"
#include "frame/special_fx_manager.h"
#include "frame/special_fx_templates.h"
#include "frame/sprite_atlas_binder.h"
#include "map/map_manager.h"
#include "services/cloud_save_manager.h"
#include "services/game_notifications_manager.h"
#include "services/game_notifications_script.h"
#include "ui/ui_builder.h"
#include "ui/ui_manager.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// In front of everything, the consent view included.
constexpr int kLoadingScreenSortingOrder = 1000;

template <class... Components>
void RegisterSingleObject(const std::string& name) {
    engine::Templates::Register(name, [name] {
        GameObject* object = GameObject::Create(name);
        (object->AddComponent<Components>(), ...);
        return object;
    });
}

// The root object. GameManager comes last: its creation sets up the scene it
// is made in, which needs the other managers awake.
GameObject* BuildRootObject() {
    GameObject* root = GameObject::Create("GameManager");
    root->AddComponent<MapManager>();
    root->AddComponent<PlayManager>();
    root->AddComponent<UIManager>();
    root->AddComponent<MenuManager>();
    root->AddComponent<SceneTransitionManager>();
    SpecialFXTemplates::Assign(*root->AddComponent<SpecialFXManager>());
    root->AddComponent<GameManager>();
    return root;
}

// Six clouds in three rows of two, each a little larger than its share of
// the screen. Uncovered, the left column waits off the left edge and the
// right column off the right edge.
GameObject* BuildLoadingScreen() {
    GameObject* screen = SceneCanvases::OverlayCanvas("LoadingScreen", kLoadingScreenSortingOrder);
    engine::RectTransform* handler = UIBuilder::Fill("Clouds", screen->transform());
    struct Cloud {
        Vec2 anchor;
        Vec2 uncoveredPivot;
        const char* sprite;
    };
    const Cloud clouds[] = {
        {{0.25f, 5.0f / 6}, {1.7f, 0.5f}, "transition_cloud_a"},
        {{0.75f, 5.0f / 6}, {-0.7f, 0.5f}, "transition_cloud_b"},
        {{0.25f, 0.5f}, {1.8f, 0.5f}, "transition_cloud_b"},
        {{0.75f, 0.5f}, {-0.8f, 0.5f}, "transition_cloud_a"},
        {{0.25f, 1.0f / 6}, {1.7f, 0.5f}, "transition_cloud_a"},
        {{0.75f, 1.0f / 6}, {-0.7f, 0.5f}, "transition_cloud_b"},
    };
    int index = 0;
    for (const Cloud& cloud : clouds) {
        engine::RectTransform* rect = SceneCanvases::PlaceAt(
            UIBuilder::Centered("Cloud" + std::to_string(++index), handler->transform(), {1500, 1500}), cloud.anchor);
        rect->SetPivot(cloud.uncoveredPivot);
        UIBuilder::Picture(rect, cloud.sprite);
    }
    handler->gameObject()->AddComponent<CloudTransitionHandler>();
    return screen;
}

}  // namespace

void RegisterGameTemplates() {
    RegisterSingleObject<DebugConsole>(GameTemplateNames::kDebugConsole);
    RegisterSingleObject<SpriteAtlasBinder>(GameTemplateNames::kSpriteAtlasBinder);
    RegisterSingleObject<CloudSaveManager>(GameTemplateNames::kCloudSaveManager);
    RegisterSingleObject<AppsFlyerObject>(GameTemplateNames::kAppsFlyerObject);
    RegisterSingleObject<RewardManager>(GameTemplateNames::kRewardManager);
    RegisterSingleObject<TimedChallengeManager>(GameTemplateNames::kTimedChallengeManager);
    // The script takes the manager of its own object when it wakes.
    RegisterSingleObject<GameNotificationsManager, GameNotificationsScript>(
        GameTemplateNames::kGameNotificationsScript);
    engine::Templates::Register(GameTemplateNames::kGameManager, BuildRootObject);
    engine::Templates::Register(GameTemplateNames::kLoadingScreen, BuildLoadingScreen);
}
