/*
 * Serves the wheel's parts: it hands out sectors, passes presses on, picks the ring's lights and
 * keeps the banners level.
 */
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

void UIGiftWheelPanelScript::SwitchLight(std::string_view lightName) {
    const bool spin = lightName == "spin";
    const bool laser = lightName == "laser";
    // One of these three rings is on at a time; the blurred one is left as it is.
    if (lightsNeutral != nullptr) lightsNeutral->gameObject()->SetActive(!spin && !laser);
    if (lightsSpin != nullptr) lightsSpin->gameObject()->SetActive(spin);
    if (lightsLaser != nullptr) lightsLaser->gameObject()->SetActive(laser);
}

void UIGiftWheelPanelScript::LateUpdate() {
    // Runs after the frame's Update calls, so it undoes the turn the wheel has just made.
    for (UIGiftWheelSectorScript* sector : sectors) {
        if (sector != nullptr && sector->banner != nullptr) sector->banner->transform()->SetEulerZ(0);
    }
}
