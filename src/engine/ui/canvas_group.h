#pragma once

#include "engine/core/component.h"

namespace engine {

// Fades, disables or lets pointers pass through a whole UI subtree.
class CanvasGroup final : public Component {
public:
    // Multiplies the alpha of every graphic below (groups nest by product).
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    // False: buttons, toggles and fields below ignore clicks (they still see pointer down and up).
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // False: graphics below are not hit by pointers, which reach what lies beneath.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
