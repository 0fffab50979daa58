#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/ui_rewards_bundle_panel.h"

// The reward bundle section: a fixed set of rewards with an optional offer
// countdown. A bundle whose countdown was 0 when it was built never shows one.
class UIRewardsBundlePanelScript : public engine::Component {
  public:
    engine::GameObject* groupTitle = nullptr;
    engine::Text* groupTitleText = nullptr;
    engine::GameObject* groupTimer = nullptr;
    engine::Text* groupTimerText = nullptr;
    std::string itemPrefab = "UIRewardsBundleItem";
    engine::RectTransform* itemContainer = nullptr;
    std::vector<engine::GameObject*> itemObjects;
    std::function<int()> GetSecondsRemaining;

    void Setup(const std::shared_ptr<UIRewardsBundlePanel>& rewardsBundle);

  protected:
    void Update() override;

  private:
    void ShowTimer(int seconds);
};
