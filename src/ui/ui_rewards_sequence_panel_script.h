#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "ui/ui_rewards_sequence_panel.h"

// The reward ladder section: the stages in a horizontal scroll view, the
// stage under way centred, and the event's countdown or subtitle.
class UIRewardsSequencePanelScript : public engine::Component {
  public:
    engine::GameObject* groupTitle = nullptr;
    engine::Text* groupTitleText = nullptr;
    engine::GameObject* groupSubtitle = nullptr;
    engine::Text* groupSubtitleText = nullptr;
    engine::GameObject* groupTimer = nullptr;
    engine::Text* groupTimerText = nullptr;
    std::string itemPrefab = "UIRewardsSequenceItem";
    engine::RectTransform* itemContainer = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    std::vector<engine::GameObject*> itemObjects;
    int endTimeStamp = 0;

    void Setup(const std::shared_ptr<UIRewardsSequencePanel>& rewardsSequence);

  protected:
    void Update() override;

  private:
    void ShowTimer();
};
