/*
 * Holds pointers to the parts of one progress bar tick; it has no logic of its own, and each
 * pointer is null until other code assigns it.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One labelled tick of a ticked progress bar.
class UITickedProgressBarLabeledTickScript : public engine::Component {
  public:
    engine::Image* symbol = nullptr;
    engine::Text* text = nullptr;
    engine::GameObject* rays = nullptr;
    engine::GameObject* downArrow = nullptr;
    engine::GameObject* symbolContainer = nullptr;
    engine::Animator* giftAnimator = nullptr;
};
