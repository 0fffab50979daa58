/*
 * Ties the text stored in an item to the kinds in the reward manager's table. Reading the kind and
 * setting it by text both search that table, so they need a live manager; the constructors and
 * SetItemType copy the kind's text without looking it up.
 */
#include "events/reward_item.h"

#include "events/reward_manager.h"
#include "frame/debug_console.h"
#include "frame/reward_string_enum.h"

namespace {

const RewardManager::RewardDefinition* DefinitionWithText(const std::string& text) {
    if (RewardManager::instance == nullptr) return nullptr;
    for (const RewardManager::RewardDefinition& definition : RewardManager::instance->rewardDefinitions) {
        if (definition.itemType != nullptr && definition.itemType->StringValue == text) return &definition;
    }
    return nullptr;
}

}  // namespace

RewardItem::RewardItem(const RewardStringEnum& kind, int quantity)
    : itemTypeString(kind.StringValue), quantity(quantity) {
    // Without a manager the kind cannot be looked up, so no warning is given.
    if (RewardManager::instance != nullptr && RewardManager::instance->IsWrappedReward(&kind)) {
        DebugConsole::LogError("WARNING: Creating a wrapped reward without specifying the random seed (rngSeed)");
    }
}

RewardItem::RewardItem(const RewardStringEnum& kind, int quantity, std::string rngSeed)
    : itemTypeString(kind.StringValue), quantity(quantity), rngSeed(std::move(rngSeed)) {}

const RewardStringEnum* RewardItem::itemType() const {
    const RewardManager::RewardDefinition* definition = DefinitionWithText(itemTypeString);
    if (definition == nullptr) {
        DebugConsole::LogError("ERROR: itemTypeString " + itemTypeString +
                               " is not defined. Should never end up here.");
        return nullptr;
    }
    // This points to the kind itself, not to the table entry, so it does not depend on the entry
    // staying in place.
    return definition->itemType;
}

void RewardItem::SetItemType(const RewardStringEnum& kind) {
    itemTypeString = kind.StringValue;
}

void RewardItem::SetItemTypeByString(const std::string& text) {
    // Checked before the assignment, so a refused text leaves the old kind.
    if (DefinitionWithText(text) == nullptr) {
        DebugConsole::LogError("ERROR: itemTypeString " + text + " is not defined. Did not do anything.");
        return;
    }
    itemTypeString = text;
}
