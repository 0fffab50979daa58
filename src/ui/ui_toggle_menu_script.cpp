/*
 * Opens or closes the panel by flipping the animator's flag and switches the backdrop to match.
 * The parts are looked up again at each toggle, so a toggle also works on children added after
 * Awake.
 */
#include "ui/ui_toggle_menu_script.h"

#include "engine/core/game_object.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"

void UIToggleMenuScript::FindParts() {
    engine::Transform* anchor = transform()->FindChild("Anchor");
    engine::Transform* panel = anchor != nullptr ? anchor->FindChild("Panel") : nullptr;
    menuPanelAnimator = panel != nullptr ? panel->gameObject()->GetComponent<engine::Animator>() : nullptr;
    shader = transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
}

void UIToggleMenuScript::Awake() {
    FindParts();
    if (shader != nullptr) shader->SetActive(false);
}

bool UIToggleMenuScript::IsHidden() const {
    // A menu without an animator counts as shown.
    return menuPanelAnimator != nullptr && menuPanelAnimator->GetBool("isHidden");
}

void UIToggleMenuScript::ToggleMenu() {
    FindParts();
    if (menuPanelAnimator == nullptr) return;
    const bool wasHidden = menuPanelAnimator->GetBool("isHidden");
    menuPanelAnimator->SetBool("isHidden", !wasHidden);
    if (shader != nullptr) {
        // The old flag is the new open state: wasHidden true means the menu is opening, so the
        // backdrop goes on and fades from 0 to 0.5.
        shader->SetActive(wasHidden);
        auto* image = shader->GetComponent<engine::Image>();
        if (wasHidden && useBackgroundDimmer && image != nullptr) {
            image->SetAlpha(0);
            engine::TweenFade(image, kDimmedAlpha, kDimSeconds);
        }
    }
    transform()->SetAsLastSibling();
}
