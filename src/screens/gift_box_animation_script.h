#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/animator.h"

class UIGiftBoxScript;

// Sits on the gift box's animated object and passes its clip events on:
// "OpenLid" swings the lid open, "ThrowGifts" starts the screen's throw.
class GiftBoxAnimationScript : public engine::Component {
  public:
    UIGiftBoxScript* script = nullptr;
    engine::Animator* lidAnimator = nullptr;

    void ThrowGifts();

  protected:
    void Awake() override;

  private:
    void OnAnimationEvent(const std::string& name);
};
