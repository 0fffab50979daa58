#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/reward_item.h"

// A plain reward icon: the kind's sprite and its quantity text.
class UIRewardItemScript : public engine::Component {
  public:
    engine::Image* symbol = nullptr;
    engine::Text* multiplier = nullptr;
    engine::GameObject* highlighter = nullptr;

    virtual void Setup(const RewardItem& item);
    void Highlight(bool status);

    // The sprite and quantity text of a reward from the reward catalogue;
    // empty (logged by the catalogue) for a kind it does not know.
    static std::string SpriteOf(const RewardItem& item);
    static std::string QuantityTextOf(const RewardItem& item);
    // A tap on the symbol writes the reward's contents to the game's log.
    static void LogContentsOnTap(engine::Image* symbol, std::shared_ptr<RewardItem> reward);
};
