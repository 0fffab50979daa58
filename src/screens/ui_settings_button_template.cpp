/*
 * Builds the settings button as a template that can be instantiated by name. One pressable face
 * carries both looks, a settings and a pause symbol, and the script added at the end receives
 * handles to them and chooses between them.
 */
#include "screens/ui_settings_button_template.h"

#include "engine/core/templates.h"
#include "screens/ui_settings_script.h"
#include "ui/ui_builder.h"

void UISettingsButtonTemplate::Register() {
    // A second call finds the name taken and changes nothing.
    if (!engine::Templates::Has(kName)) engine::Templates::Register(kName, &Build);
}

engine::GameObject* UISettingsButtonTemplate::Build() {
    engine::RectTransform* root =
        UIBuilder::Rect(kName, nullptr, {0, 1}, {0, 1}, {0, 1}, {kSize, kSize}, {kMargin, -kMargin});
    engine::RectTransform* face = UIBuilder::Fill("Button", root->transform());
    // The press area; the scene's look is one of the two children.
    UIBuilder::Picture(face, "ui_symbol_settings", engine::Color::White().WithAlpha(0), true);
    UIBuilder::AddPressFeel(face);
    engine::RectTransform* settingsLook = UIBuilder::Fill("Settings", face->transform());
    UIBuilder::Picture(settingsLook, "ui_symbol_settings");
    engine::RectTransform* pauseLook = UIBuilder::Fill("Pause", face->transform());
    UIBuilder::Picture(pauseLook, "ui_symbol_pause");
    engine::RectTransform* edit = UIBuilder::Rect("BubbleEditButton", root->transform(), {0.5f, 0}, {0.5f, 0},
                                                  {0.5f, 1}, {110, 110}, {0, -20});
    UIBuilder::Picture(edit, "ui_symbol_level_file", engine::Color::White(), true);
    UIBuilder::AddPressFeel(edit);
    // Hidden from the start; the script shows it in level-editor builds.
    edit->gameObject()->SetActive(false);

    // Added after the children, since the handles below need their objects to exist.
    auto* script = root->gameObject()->AddComponent<UISettingsScript>();
    script->button = engine::HandleOf(face->gameObject());
    script->pause = engine::HandleOf(pauseLook->gameObject());
    script->settings = engine::HandleOf(settingsLook->gameObject());
    script->bubbleEditButton = engine::HandleOf(edit->gameObject());
    script->playScenePosition = engine::Vec2{kPlaySceneMargin, -kPlaySceneTop};
    script->playSceneSize = engine::Vec2{kPlaySceneSize, kPlaySceneSize};
    return root->gameObject();
}
