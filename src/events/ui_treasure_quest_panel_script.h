#pragma once

#include <memory>

#include "engine/core/component.h"
#include "ui/ui_rewards_sequence_panel.h"

// The treasure quest body of its popup. Its drawing comes with the treasure
// quest; here the panel keeps the record it was given.
class UITreasureQuestPanelScript : public engine::Component {
  public:
    std::shared_ptr<UIRewardsSequencePanel> rewardsSequence;

    void Setup(std::shared_ptr<UIRewardsSequencePanel> sequence) { rewardsSequence = std::move(sequence); }
};
