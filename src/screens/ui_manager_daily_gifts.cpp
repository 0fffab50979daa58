/*
 * Puts the gift wheel and daily puzzle buttons into the map's left column. Both use one helper
 * that instantiates a template under the column and returns null if the column or the button is
 * missing; callers get that null passed on. The daily puzzle button's script is set up only after
 * the button has been placed.
 */
#include "engine/core/templates.h"
#include "engine/ui/rect_transform.h"
#include "screens/ui_daily_puzzle_script.h"
#include "screens/ui_map_button_templates.h"
#include "ui/ui_builder.h"
#include "ui/ui_manager.h"

namespace {

// Buttons of the left column keep their own size there.
engine::GameObject* PlaceInLeftColumn(UIManager& manager, const char* templateName) {
    engine::Transform* column = manager.MapLeftColumn();
    if (column == nullptr) return nullptr;
    engine::GameObject* button = engine::Templates::Instantiate(templateName, column);
    if (button == nullptr) return nullptr;
    if (auto* rect = button->GetComponent<engine::RectTransform>()) {
        // Asks for the template's own size: a 120 by 90 button asks for 120 and 90.
        UIBuilder::Ask(rect, rect->sizeDelta().x, rect->sizeDelta().y);
    }
    return button;
}

}  // namespace

engine::GameObject* UIManager::InitializeGiftWheelButton() {
    return PlaceInLeftColumn(*this, UIMapButtonTemplates::kGiftWheelButton);
}

engine::GameObject* UIManager::InitializeDailyPuzzle() {
    engine::GameObject* button = PlaceInLeftColumn(*this, UIMapButtonTemplates::kDailyPuzzleButton);
    if (button == nullptr) return nullptr;
    if (auto* script = button->GetComponent<UIDailyPuzzleScript>()) script->Setup();
    return button;
}
