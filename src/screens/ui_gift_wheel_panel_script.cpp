#include "screens/ui_gift_wheel_panel_script.h"

UIGiftWheelSectorScript* UIGiftWheelPanelScript::GetSectorByIndex(int i) const {
    if (i < 0 || i >= static_cast<int>(sectors.size())) return nullptr;
    return sectors[static_cast<std::size_t>(i)];
}

void UIGiftWheelPanelScript::OnPointerDown(const engine::PointerEventData&) {
    if (!OnPointerDownAction) return;
    // The action may remove itself; run a copy.
    const std::function<void()> action = OnPointerDownAction;
    action();
}
