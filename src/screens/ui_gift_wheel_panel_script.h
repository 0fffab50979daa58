#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "screens/ui_gift_wheel_sector_script.h"
#include "engine/ui/pointer_handler.h"

// The wheel of the gift wheel popup: eight sectors and a ring of lights in
// four looks (normal, blurred while spinning, and the spin and laser prizes').
// A press on the wheel runs its one pointer-down action, when it has one.
class UIGiftWheelPanelScript : public engine::Component, public engine::PointerHandler {
  public:
    std::function<void()> OnPointerDownAction;
    std::array<UIGiftWheelSectorScript*, 8> sectors{};
    engine::Image* wheelImage = nullptr;
    engine::Image* lightsNeutral = nullptr;
    engine::Image* lightsNeutralBlur = nullptr;
    engine::Image* lightsSpin = nullptr;
    engine::Image* lightsLaser = nullptr;

    void SetPointerDownAction(std::function<void()> action) { OnPointerDownAction = std::move(action); }
    void RemovePointerDownAction() { OnPointerDownAction = nullptr; }
    bool HasPointerDownAction() const { return static_cast<bool>(OnPointerDownAction); }
    UIGiftWheelSectorScript* GetSectorByIndex(int i) const;
    // "spin" and "laser" light the ring in that prize's look; any other name
    // in the normal one.
    void SwitchLight(std::string_view lightName);

    void OnPointerDown(const engine::PointerEventData& event) override;

  protected:
    // Keeps the quantity banners level while the wheel turns, so they stay
    // readable.
    void LateUpdate() override;
};
