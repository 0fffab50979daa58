/*
 * Pointer clicks and taps from code pass through the same interactable check.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Click() {
    if (IsInteractable()) onClick_.Invoke();
}

void Button::OnPointerClick(const PointerEventData& /*event*/) { Click(); }

}  // namespace engine
