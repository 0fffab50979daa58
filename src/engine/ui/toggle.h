#pragma once

#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A two-state switch: a tap while interactable flips it. Its graphic (the
// check mark) is shown while it is on.
class Toggle final : public Selectable, public PointerHandler {
public:
    bool isOn() const { return isOn_; }
    // Tells the listeners when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UIEvent<bool>& onValueChanged() { return onValueChanged_; }

    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void Awake() override;

private:
    void ShowState();

    bool isOn_ = false;
    Handle<Graphic> graphic_;
    UIEvent<bool> onValueChanged_;
};

}  // namespace engine
