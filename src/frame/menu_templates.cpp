/*
 * Registers a builder function for each menu template name, so that canvases and pictures are made
 * when a builder runs and use the main camera of that moment. The registration has to come before
 * MenuManager instantiates these names.
 */
#include "frame/menu_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "frame/menu_manager.h"
#include "frame/scene_canvases.h"
#include "ui/ui_builder.h"

namespace {

using namespace SceneCanvases;

// Farther from the camera than the menu canvas, which stands at 70, so the background lies behind
// it.
constexpr float kBackgroundPlaneDistance = 90;
constexpr int kBackgroundSortingOrder = -100;

engine::GameObject* BuildMenuCanvas() {
    // MenuManager sets the same layer and distance again after instantiating this template, so a
    // new value has to go in both places.
    engine::GameObject* canvas = CameraCanvas("MenuCanvas", engine::Camera::main(), "UIDefault", 70);
    engine::Transform* root = canvas->transform();
    // Anchors are fractions of the parent: the logo is centred at 0.74 of the height and the play
    // button at 0.34, whatever the screen's shape.
    AddLogo(root, {0.5f, 0.74f});
    const UIBuilder::ButtonParts play =
        UIBuilder::Button("PlayButton", root, {820, 320}, "menu_play_button", "Play", 150);
    PlaceAt(play.rect, {0.5f, 0.34f});
    play.button->onClick().AddListener([] {
        if (MenuManager::instance != nullptr) MenuManager::instance->StartMapScene();
    });
    return canvas;
}

void RegisterBackground(const std::string& templateName, const std::string& sprite) {
    // Both strings are captured by value: the builder outlives this call, and the parameters are
    // bound to temporaries made from the literals passed in below.
    engine::Templates::Register(templateName, [templateName, sprite] {
        engine::GameObject* canvas =
            CameraCanvas(templateName, engine::Camera::main(), "Default", kBackgroundPlaneDistance);
        // No null check is needed, as CameraCanvas adds a Canvas to the object it returns.
        canvas->GetComponent<engine::Canvas>()->SetSortingOrder(kBackgroundSortingOrder);
        UIBuilder::Picture(UIBuilder::Fill("Picture", canvas->transform()), sprite);
        return canvas;
    });
}

}  // namespace

// The title is a child of the logo, so it follows wherever the anchor puts the logo.
engine::RectTransform* AddLogo(engine::Transform* parent, engine::Vec2 anchor) {
    engine::RectTransform* logo = PlaceAt(UIBuilder::Centered("Logo", parent, {1300, 650}), anchor);
    UIBuilder::Picture(logo, "menu_logo");
    // The title sits on the logo's banner.
    UIBuilder::Label(UIBuilder::Centered("Title", logo->transform(), {900, 220}, {0, -120}), "Pomberly", 170,
                     engine::Alignment::MiddleCenter, engine::Color{0.12f, 0.31f, 0.66f, 1}, true);
    return logo;
}

void RegisterMenuTemplates() {
    using namespace MenuTemplateNames;
    engine::Templates::Register(kMenuCanvas, BuildMenuCanvas);
    RegisterBackground(kNormalBackground, "menu_background_normal");
    RegisterBackground(kXmasBackground, "menu_background_xmas");
    RegisterBackground(kHalloweenBackground, "menu_background_halloween");
    RegisterBackground(kEasterBackground, "menu_background_easter");
    RegisterBackground(kSummerSolsticeBackground, "menu_background_summer_solstice");
    RegisterBackground(kThanksgivingBackground, "menu_background_thanksgiving");
    RegisterBackground(kStPatricksDayBackground, "menu_background_st_patricks_day");
    RegisterBackground(kValentinesDayBackground, "menu_background_valentines_day");
}
