/*
 * Holds the two widgets a bundle cell shows and the Setup that fills both from one bundle entry.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/ui_rewards_bundle_panel.h"

// One reward of a bundle.
class UIRewardsBundleItemScript : public engine::Component {
  public:
    engine::Text* itemMultiplier = nullptr;
    engine::Image* itemSymbol = nullptr;

    void Setup(const UIRewardsBundlePanel& rewardsBundle, int i);
};
