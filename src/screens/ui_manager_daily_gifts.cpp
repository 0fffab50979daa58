#include "engine/core/templates.h"
#include "screens/ui_daily_puzzle_script.h"
#include "screens/ui_map_button_templates.h"
#include "ui/ui_canvas_script.h"
#include "ui/ui_manager.h"

namespace {

// Down the left edge of the safe area, below the counters.
constexpr engine::Vec2 kGiftWheelPosition{170, -420};
constexpr engine::Vec2 kDailyPuzzlePosition{170, -780};

engine::GameObject* PlaceUnderSafeArea(engine::Canvas* canvas, const char* templateName, engine::Vec2 position) {
    if (canvas == nullptr) return nullptr;
    auto* script = canvas->GetComponent<UICanvasScript>();
    engine::Transform* parent =
        script != nullptr && script->safeArea.Get() != nullptr ? script->safeArea.Get()->transform() : canvas->transform();
    engine::GameObject* button = engine::Templates::Instantiate(templateName, parent);
    if (button == nullptr) return nullptr;
    if (auto* rect = button->GetComponent<engine::RectTransform>()) {
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetAnchoredPosition(position);
    }
    return button;
}

}  // namespace

engine::GameObject* UIManager::InitializeGiftWheelButton() {
    return PlaceUnderSafeArea(uiCanvas.Get(), UIMapButtonTemplates::kGiftWheelButton, kGiftWheelPosition);
}

engine::GameObject* UIManager::InitializeDailyPuzzle() {
    engine::GameObject* button = PlaceUnderSafeArea(uiCanvas.Get(), UIMapButtonTemplates::kDailyPuzzleButton,
                                                    kDailyPuzzlePosition);
    if (button == nullptr) return nullptr;
    if (auto* script = button->GetComponent<UIDailyPuzzleScript>()) script->Setup();
    return button;
}
