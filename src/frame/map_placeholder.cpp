/*
 * Builds the map screen in code: a camera canvas with a sky picture, a title and two buttons. The
 * level button stores its level as the active one and then changes scene, while the menu button
 * only changes scene. Managers are looked up again at each click, and one that is missing is
 * skipped.
 */
#include "frame/map_placeholder.h"

#include <algorithm>
#include <string>

#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "frame/game_manager.h"
#include "frame/scene_names.h"
#include "frame/scene_canvases.h"
#include "progress/progress_manager.h"
#include "ui/ui_builder.h"
#include "ui/ui_manager.h"

namespace MapPlaceholder {
namespace {

constexpr float kPlaneDistance = 70;

void GoTo(const char* scene) {
    if (GameManager::instance != nullptr) GameManager::instance->GoToScene(scene);
}

}  // namespace

void Build() {
    engine::GameObject* canvas =
        SceneCanvases::CameraCanvas("MapCanvas", engine::Camera::main(), "UIDefault", kPlaneDistance);
    engine::Transform* root = canvas->transform();
    UIBuilder::Picture(UIBuilder::Fill("Sky", root), "menu_background_normal");
    UIBuilder::Label(UIBuilder::Rect("Title", root, {0, 1}, {1, 1}, {0.5f, 1}, {-100, 220}, {0, -260}), "World Map",
                     140, engine::Alignment::MiddleCenter, engine::Color{0.13f, 0.28f, 0.56f, 1}, true);

    // The next level to win, as the map's own path will offer it; once every
    // level is won, the last one again, never one the catalogue lacks.
    const ProgressManager* progress = ProgressManager::Instance();
    // With level 4 as the highest one won, next is 5; if the catalogue ends at 4, the clamp below
    // brings it back to 4.
    int next = progress != nullptr ? progress->GetHighestCompletedLevel() + 1 : 1;
    const int last = PlayManager::instance != nullptr ? PlayManager::instance->GetLastCatalogueLevel() : 0;
    // A last level of 0, which also stands for a missing PlayManager, must not clamp, or next
    // would become 0.
    if (last > 0) next = std::min(next, last);
    const UIBuilder::ButtonParts level = UIBuilder::Button("LevelButton", root, {640, 220}, "menu_button_green",
                                                           "Level " + std::to_string(next), 96);
    level.rect->SetAnchoredPosition({0, 120});
    // Captured by value, because the local is gone by the time of a click; the level started is
    // thus the one on the label.
    level.button->onClick().AddListener([next] {
        if (ProgressManager* store = ProgressManager::Instance()) store->SetActiveLevel(next);
        GoTo(SceneNames::kPlay);
    });
    const UIBuilder::ButtonParts menu = UIBuilder::Button("MenuButton", root, {640, 220}, "menu_button_grey", "Menu", 96);
    menu.rect->SetAnchoredPosition({0, -180});
    menu.button->onClick().AddListener([] { GoTo(SceneNames::kMenu); });
    // The popup layer, for the dialogs that open over the map.
    if (UIManager::instance != nullptr) UIManager::instance->InitializeCanvas(false);
}

}  // namespace MapPlaceholder
