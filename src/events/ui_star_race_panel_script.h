#pragma once

#include <memory>

#include "engine/core/component.h"
#include "ui/ui_rewards_sequence_panel.h"

// The star race body of its popup. Its lanes come with the star race; here
// the panel keeps the record it was given.
class UIStarRacePanelScript : public engine::Component {
  public:
    std::shared_ptr<UIRewardsSequencePanel> rewardsSequence;

    void Setup(std::shared_ptr<UIRewardsSequencePanel> sequence) { rewardsSequence = std::move(sequence); }
};
