#pragma once

#include <array>
#include <functional>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"

class UIGiftWheelSectorScript;

// The wheel of the gift wheel popup: eight sectors and a ring of lights. A
// press on the wheel runs its one pointer-down action, when it has one.
class UIGiftWheelPanelScript : public engine::Component, public engine::PointerHandler {
  public:
    std::function<void()> OnPointerDownAction;
    std::array<UIGiftWheelSectorScript*, 8> sectors{};
    engine::Image* wheelImage = nullptr;
    engine::Image* lightsNeutral = nullptr;

    void SetPointerDownAction(std::function<void()> action) { OnPointerDownAction = std::move(action); }
    void RemovePointerDownAction() { OnPointerDownAction = nullptr; }
    bool HasPointerDownAction() const { return static_cast<bool>(OnPointerDownAction); }
    UIGiftWheelSectorScript* GetSectorByIndex(int i) const;

    void OnPointerDown(const engine::PointerEventData& event) override;
};
