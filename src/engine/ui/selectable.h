#pragma once

#include "engine/core/component.h"

namespace engine {

// Base of the controls a player presses (buttons, toggles, input fields).
class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Its own flag, on an active object, with every canvas group above it interactable.
    bool IsInteractable() const;

protected:
    Selectable() = default;

private:
    bool interactable_ = true;
};

}  // namespace engine
