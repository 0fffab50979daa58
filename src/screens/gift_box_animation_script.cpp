/*
 * Relays named animation events from the Animator on its own object to the lid's animator and to
 * the gift box script.
 */
#include "screens/gift_box_animation_script.h"

#include "engine/core/game_object.h"
#include "screens/ui_gift_box_script.h"

void GiftBoxAnimationScript::Awake() {
    auto* animator = gameObject()->GetComponent<engine::Animator>();
    if (animator == nullptr) return;
    // The listener captures a handle instead of this and resolves it at each event; a null result
    // drops the event.
    const engine::Handle<GiftBoxAnimationScript> self = engine::HandleOf(this);
    animator->onAnimationEvent().AddListener([self](const std::string& name) {
        if (GiftBoxAnimationScript* relay = self.Get()) relay->OnAnimationEvent(name);
    });
}

void GiftBoxAnimationScript::OnAnimationEvent(const std::string& name) {
    if (name == "OpenLid" && lidAnimator != nullptr) lidAnimator->SetBool("isOpenRequested", true);
    if (name == "ThrowGifts") ThrowGifts();
}

void GiftBoxAnimationScript::ThrowGifts() {
    if (script != nullptr) script->ThrowGifts();
}
