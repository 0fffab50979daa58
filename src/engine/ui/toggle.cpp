/*
 * Keeps a stored on/off value and a linked graphic in step: ShowState runs on waking, when the
 * value is set and when the graphic is replaced.
 */
#include "engine/ui/toggle.h"

#include "engine/core/game_object.h"

namespace engine {

void Toggle::Awake() { ShowState(); }

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // Value and mark change first, so a listener reading the toggle sees the new state.
    SetIsOnWithoutNotify(on);
    onValueChanged_.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = HandleOf(graphic);
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* mark = graphic_.Get()) mark->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
