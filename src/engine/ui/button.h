#pragma once

#include "engine/ui/pointer_handler.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// Runs its click listeners when tapped while interactable. Pointer down and
// up still reach the object's other handlers when it is not (a press feel).
class Button final : public Selectable, public PointerHandler {
public:
    UIEvent<>& onClick() { return onClick_; }

    // A tap made by code: the listeners run when the button is interactable.
    void Click();

    void OnPointerClick(const PointerEventData& event) override;

private:
    UIEvent<> onClick_;
};

}  // namespace engine
