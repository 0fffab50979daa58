/*
 * Groups the widgets of a stage, whose visibility Setup derives from the stage's position relative
 * to the active index.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/ui_rewards_sequence_panel.h"

// One stage of a reward ladder: done, in progress or to come.
class UIRewardsSequenceItemScript : public engine::Component {
  public:
    engine::Text* itemMultiplier = nullptr;
    engine::Image* itemSymbol = nullptr;
    engine::GameObject* rays = nullptr;
    engine::GameObject* horizontalLine = nullptr;
    engine::GameObject* statusLockSymbol = nullptr;
    engine::GameObject* statusCheckmarkSymbol = nullptr;
    engine::GameObject* statusProgressBar = nullptr;
    // May be null, in which case the stage shows without animation.
    engine::Animator* animator = nullptr;
    // This and the next two are written just for the stage in progress; for others the progress
    // bar object is inactive.
    engine::Image* progressItemSymbol = nullptr;
    engine::Text* progressText = nullptr;
    engine::RectTransform* progressMeter = nullptr;

    void Setup(const UIRewardsSequencePanel& rewardsSequence, int i);
};
