#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "ui/ui_collectible_item_counter.h"

// The play scene's panel of counters of event items collected in the level,
// one per running event, cloned from a hidden sample.
class UICollectibleCounterScript : public engine::Component {
  public:
    // Hidden; its siblings are the counters, built from sampleTemplate.
    engine::GameObject* sample = nullptr;
    std::string sampleTemplate = "UICollectibleItemCounterSample";
    std::map<std::string, engine::Handle<engine::GameObject>, std::less<>> counters;

    // Replaces the panel's counters with one per item, in order.
    void Setup(const std::vector<UICollectibleItemCounter>& items);
    // None, logged, when no counter of that type was set up.
    engine::GameObject* GetCounter(const std::string& itemType) const;
};
