/*
 * Rebuilds a row of counters beside a hidden sample and indexes them by item type, so that
 * GetCounter can find the object for a type later.
 */
#include "ui/ui_collectible_counter_script.h"

#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "ui/ui_display_counter_script.h"
#include "ui/ui_extensions.h"

void UICollectibleCounterScript::Setup(const std::vector<UICollectibleItemCounter>& items) {
    // Happens before the sample check, so a panel without a sample ends up with no counters to
    // find.
    counters.clear();
    if (sample == nullptr) return;
    sample->SetActive(false);
    engine::Transform* parent = sample->transform()->parent();
    UIExtensions::DestroyActiveChildren(parent, sample);
    for (const UICollectibleItemCounter& item : items) {
        engine::GameObject* counter = engine::Templates::Instantiate(sampleTemplate, parent);
        if (counter == nullptr) return;
        if (auto* display = counter->GetComponentInChildren<UIDisplayCounterScript>(true)) {
            if (display->symbol != nullptr) display->symbol->SetSprite(item.symbol.value_or(""));
            // Hands over the getter, not a number, so the display keeps following the count.
            display->SetCounter(item.GetItemCount);
        }
        // If two items share a type, both counters stay on the panel but the later one is found.
        counters[item.itemType] = engine::HandleOf(counter);
        counter->SetActive(true);
    }
}

engine::GameObject* UICollectibleCounterScript::GetCounter(const std::string& itemType) const {
    const auto found = counters.find(itemType);
    // A counter destroyed since Setup is reported like an unknown type.
    engine::GameObject* counter = found != counters.end() ? found->second.Get() : nullptr;
    if (counter == nullptr) engine::Log::Error("No collectible item counter for \"" + itemType + "\"");
    return counter;
}
