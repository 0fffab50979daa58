#pragma once

#include <string>

#include "engine/ui/button.h"
#include "ui/ui_reward_item_script.h"

// A reward icon that, for a wrapped reward, opens a bubble listing its contents.
class UIClickableRewardItemScript : public UIRewardItemScript {
  public:
    static constexpr float kBubbleSeconds = 0.2f;

    engine::Button* button = nullptr;
    engine::GameObject* contentBubble = nullptr;
    UIRewardItemScript* contentRewardItemSample = nullptr;
    std::string contentRowTemplate = "UIRewardItem";
    bool isExpanded = false;

    void Setup(const RewardItem& item) override { Setup(item, false); }
    void Setup(const RewardItem& item, bool hideMultiplierForWrappedRewards);
    void Toggle();
};
