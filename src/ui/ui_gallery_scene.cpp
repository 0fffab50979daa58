/*
 * Registers a scene, in development builds only, that steps through the gallery's pages. Building
 * it puts up the camera, the progress and the managers, then a UIGalleryScript that receives the
 * page list. The backdrop, counters and controls wait in its setUp function, because they need the
 * canvases that UIManager provides after InitializeCanvas. From then on the Next button drives the
 * gallery through ShowNext.
 */
#include "ui/ui_gallery_scene.h"

#include <filesystem>
#include <functional>
#include <string>

#include "build_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/io/storage.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "events/reward_manager.h"
#include "frame/sound_manager.h"
#include "frame/vibration_manager.h"
#include "progress/progress_manager.h"
#include "services/iap_manager.h"
#include "ui/ui_builder.h"
#include "ui/ui_canvas_script.h"
#include "ui/ui_display_counter_script.h"
#include "ui/ui_gallery_script.h"
#include "ui/ui_manager.h"
#include "ui/ui_widget_templates.h"

namespace {

using engine::Alignment;
using engine::Color;

// The board's view: 15.36 units across a 9:16 screen.
constexpr float kOrthographicSize = 13.653333f;
// Both the threshold and the amount: a progress of 12 levels is rebuilt with 30, while one of 30
// or 45 is kept.
constexpr int kGalleryLevelsCompleted = 30;

// The gallery plays with a progress of its own, never the player's.
void UseGalleryProgress() {
    // The folder is set before Instance is called below, so a manager created by that call already
    // works in the gallery's folder.
    if (ProgressManager::instance == nullptr) {
        engine::Storage::SetDataFolder(std::filesystem::temp_directory_path() / "pomberly-ui-gallery");
    }
    ProgressManager* progress = ProgressManager::Instance();
    if (progress != nullptr && progress->GetHighestCompletedLevel() < kGalleryLevelsCompleted) {
        progress->ConstructDummyProgress(kGalleryLevelsCompleted, true);
    }
}

void AddBackdrop(UIManager& manager) {
    engine::Canvas* background = manager.GetUICanvasBackground();
    if (background == nullptr) return;
    UIBuilder::Picture(UIBuilder::Fill("Backdrop", background->transform()), "ui_gallery_backdrop");
}

// A booster counter at the top of the safe area, showing a balance.
engine::GameObject* AddCounter(engine::Transform* safeArea, const char* name, float x, const std::string& symbol,
                               std::function<int()> balance) {
    engine::GameObject* counter = UIWidgetTemplates::BuildCurrencyCounter(safeArea);
    counter->SetName(name);
    auto* rect = counter->GetComponent<engine::RectTransform>();
    // Anchored to the middle of the top edge, so the x values -230 and 230 place the two counters
    // evenly about the centre, 110 below the edge.
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetAnchoredPosition({x, -110});
    auto* widget = counter->GetComponent<UIDisplayCounterScript>();
    widget->symbol->SetSprite(symbol);
    // The counter gets a function, not a number, so it can read the balance again after a reward.
    // The lambda owns balance, as the parameter ends with this call.
    widget->SetCounter([balance = std::move(balance)] { return std::to_string(balance()); });
    return counter;
}

int SpinBalance() {
    const ProgressManager* progress = ProgressManager::Instance();
    return progress != nullptr ? progress->GetSpinCount() : 0;
}

int LaserBalance() {
    const ProgressManager* progress = ProgressManager::Instance();
    return progress != nullptr ? progress->GetLaserCount() : 0;
}

// The Super Spin and laser counters that claimed rewards fly into, as the
// map's HUD has them.
void AddCounters(UIManager& manager) {
    engine::Canvas* canvas = manager.GetUICanvas();
    if (canvas == nullptr) return;
    auto* script = canvas->GetComponent<UICanvasScript>();
    // Falls back to the whole canvas when the script or its safe area is missing, so the counters
    // are still put up.
    engine::Transform* safeArea = script != nullptr && script->safeArea.Get() != nullptr ? script->safeArea.Get()->transform()
                                                                                        : canvas->transform();
    manager.uiSpinCounter =
        engine::HandleOf(AddCounter(safeArea, "GalleryCounter", -230, manager.spinSymbolSmall, SpinBalance));
    engine::GameObject* laser = AddCounter(safeArea, "GalleryLaserCounter", 230, manager.laserSymbolSmall, LaserBalance);
    // Unlimited laser shows as its countdown.
    laser->GetComponent<UIDisplayCounterScript>()->SetSecondsRemainingWithOffset([](int offset) {
        const ProgressManager* progress = ProgressManager::Instance();
        return progress != nullptr ? progress->GetInfiniteLaserSecondsRemaining(offset) : 0;
    });
    manager.uiLaserCounter = engine::HandleOf(laser);
    // FlyingRewards finds its starting point by this name.
    UIBuilder::Centered("GalleryFlightOrigin", canvas->transform(), {10, 10}, {0, -200});
}

void AddControls(UIManager& manager, UIGalleryScript& gallery) {
    engine::Canvas* modal = manager.uiCanvasModal.Get();
    if (modal == nullptr) return;
    UIBuilder::ButtonParts next = UIBuilder::Button("NextButton", modal->transform(), {360, 130}, "ui_button_default",
                                                    "Next", 52);
    next.rect->SetAnchorMin({1, 0});
    next.rect->SetAnchorMax({1, 0});
    next.rect->SetAnchoredPosition({-230, 110});
    // The listener holds a handle, not the reference, so a tap after the gallery is destroyed does
    // nothing.
    const engine::Handle<UIGalleryScript> handle = engine::HandleOf(&gallery);
    next.button->onClick().AddListener([handle] {
        if (UIGalleryScript* shown = handle.Get()) shown->ShowNext();
    });
    engine::RectTransform* label = UIBuilder::Rect("PageLabel", modal->transform(), {0, 0}, {0, 0}, {0, 0.5f},
                                                   {1000, 90}, {50, 110});
    // Starts empty and is handed over through pageLabel for the gallery script to fill.
    gallery.pageLabel = UIBuilder::Label(label, "", 44, Alignment::MiddleLeft, Color{1, 1, 1, 0.9f}, true);
    gallery.pageLabel->SetWrapping(false);
}

void BuildGallery() {
    engine::SortingLayers::Define({"Default", "SpecialFX", "UIDefault", "UIPopup"});
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    // Half the height of the view: 2 * 13.653333 * 9 / 16 gives the 15.36 units across.
    camera->SetOrthographicSize(kOrthographicSize);
    camera->SetBackgroundColor(Color{0.18f, 0.14f, 0.36f, 1});

    // Must precede the managers below: if one of them created the progress manager first, the
    // folder would not be switched.
    UseGalleryProgress();
    if (SoundManager::instance == nullptr) engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    if (VibrationManager::instance == nullptr) {
        engine::GameObject::Create("VibrationManager")->AddComponent<VibrationManager>();
    }
    if (RewardManager::instance == nullptr) engine::GameObject::Create("RewardManager")->AddComponent<RewardManager>();
    if (UIManager::instance == nullptr) engine::GameObject::Create("GalleryRoot")->AddComponent<UIManager>();
    if (IAPManager::instance == nullptr) engine::GameObject::Create("IAPManager")->AddComponent<IAPManager>();
    auto* gallery = engine::GameObject::Create("UIGallery")->AddComponent<UIGalleryScript>();
    gallery->pages = UIGalleryPages::All();
    // Only stored here, to run when the gallery script calls it. InitializeCanvas must come first:
    // the three helpers ask the manager for canvases and return without adding anything when they
    // get none.
    gallery->setUp = [](UIGalleryScript& shown) {
        UIManager* manager = UIManager::instance;
        if (manager == nullptr) return;
        manager->InitializeCanvas(false);
        AddBackdrop(*manager);
        AddCounters(*manager);
        AddControls(*manager, shown);
    };
}

}  // namespace

// Call it before the scene is loaded by name. BuildGallery is passed as a function, so registering
// builds nothing yet.
void RegisterUIGalleryScene() {
    if (!BuildSettings::kDevelopmentBuild) return;
    engine::SceneManager::RegisterScene(kUIGallerySceneName, BuildGallery);
}
