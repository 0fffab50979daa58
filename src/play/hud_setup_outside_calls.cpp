/*
 * Makes the settings button from its template and parents it to the safe area, or to the canvas
 * itself when the canvas script or its safe area is absent. Without a UIManager or canvas nothing
 * is made.
 */
#include "play/hud_setup_outside_calls.h"

#include "engine/core/templates.h"
#include "screens/ui_settings_button_template.h"
#include "ui/ui_canvas_script.h"
#include "ui/ui_manager.h"

void HudSetupOutsideCalls::InitializeSettingsButton() {
    const UIManager* ui = UIManager::instance;
    const engine::Canvas* canvas = ui != nullptr ? ui->GetUICanvas() : nullptr;
    if (canvas == nullptr) return;
    const auto* script = canvas->GetComponent<UICanvasScript>();
    const engine::RectTransform* area = script != nullptr ? script->safeArea.Get() : nullptr;
    engine::Templates::Instantiate(UISettingsButtonTemplate::kName,
                                   area != nullptr ? area->transform() : canvas->transform());
}
