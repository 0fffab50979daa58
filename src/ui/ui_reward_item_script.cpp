/*
 * Fills a reward icon from the reward catalogue and controls its highlight. Setup looks up sprite
 * and quantity through the two static helpers, which give empty strings while there is no
 * RewardManager, and it switches the highlight off. The highlighter may be null; symbol and
 * multiplier may not.
 */
#include "ui/ui_reward_item_script.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "events/reward_manager.h"

std::string UIRewardItemScript::SpriteOf(const RewardItem& item) {
    if (RewardManager::instance == nullptr) return "";
    return RewardManager::instance->GetRewardSprite(item.itemType()).value_or("");
}

std::string UIRewardItemScript::QuantityTextOf(const RewardItem& item) {
    if (RewardManager::instance == nullptr) return "";
    return RewardManager::instance->GetRewardQuantityString(item.itemType(), item.quantity).value_or("");
}

void UIRewardItemScript::Setup(const RewardItem& item) {
    symbol->SetSprite(SpriteOf(item));
    multiplier->SetText(QuantityTextOf(item));
    if (highlighter != nullptr) highlighter->SetActive(false);
}

void UIRewardItemScript::Highlight(bool status) {
    if (highlighter != nullptr) highlighter->SetActive(status);
}

void UIRewardItemScript::LogContentsOnTap(engine::Image* symbol, std::shared_ptr<RewardItem> reward) {
    engine::Button* tap = symbol->gameObject()->GetComponent<engine::Button>();
    if (tap == nullptr) tap = symbol->gameObject()->AddComponent<engine::Button>();
    symbol->SetRaycastTarget(true);
    // Replacing the listeners lets a reused symbol log its newest reward only. The captured shared
    // pointer keeps that reward alive as long as the listener.
    tap->onClick().ReplaceListeners([reward] {
        if (RewardManager::instance != nullptr) RewardManager::instance->DebugLogRewardContents(*reward);
    });
}
