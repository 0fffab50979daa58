/*
 * Takes a reward from its grant to its arrival on screen. The manager's methods look up the
 * definition of the reward's kind and hand over to it; the definition either flies icons into a
 * counter or opens a gift box whose entries come back through the same claim path, one by one. Two
 * flags travel unchanged down that path and say whether the grant and the counter hold-back are
 * already done, so neither happens twice. The completion action is passed along as well, and the
 * early exits run it themselves so that the caller can go on.
 */
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "events/reward_manager.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "ui/ui_manager.h"

namespace {

// An action that may be empty, run once.
void Run(const std::function<void()>& action) {
    // Calling an empty std::function throws, so callers may pass no action at all.
    if (action) action();
}

}  // namespace

// Sends the entries under the kind that held them: a gift that yields Spin x2 and Laser x1 gives
// two events, both with the gift as parentItemType. The contents are worked out from the reward's
// quantity and seed, not read back from the progress store.
void RewardManager::ReportClaim(const RewardItem& reward, const std::string& source) const {
    const RewardItemGroup contents = GetRewardContents(reward);
    if (!contents.rewardItems) return;
    for (const std::shared_ptr<RewardItem>& entry : *contents.rewardItems) {
        FirebaseHelper::Log("RewardItemClaimed",
                            {FirebaseHelper::FirebaseParameter("itemType", entry->itemTypeString),
                             FirebaseHelper::FirebaseParameter("quantity", std::int64_t{entry->quantity}),
                             FirebaseHelper::FirebaseParameter("parentItemType", reward.itemTypeString),
                             FirebaseHelper::FirebaseParameter("sourceEvent", source)});
    }
}

void RewardManager::AddToProgress(const RewardItem& reward,
                                  const std::string& rewardSourceNameForFirebase) const {
    const RewardDefinition* definition = GetRewardDefinition(reward.itemType());
    if (definition == nullptr) {
        engine::Log::Error("A reward of kind \"" + reward.itemTypeString +
                           "\" cannot be granted: no such kind");
        return;
    }
    // The grant comes before the log lines and the events, so an event is sent only for a reward
    // that has reached the progress store.
    definition->AddContentsToProgress(reward.quantity, reward.rngSeed);
    DebugConsole::Log("Added to progress the following rewards:");
    DebugLogRewardContents(reward);
    ReportClaim(reward, rewardSourceNameForFirebase);
}

// Holds the reward back from the HUD by applying its quantity as a negative change: 3 spins lower
// the shown number by 3 and leave the stored balance alone. Follow it with a claim that has
// isDisplayValueAlreadyOffset set, or the amount is held back a second time.
void RewardManager::DecreaseCounterDisplayValue(const RewardItem& reward) const {
    const RewardDefinition* definition = GetRewardDefinition(reward.itemType());
    if (definition != nullptr) definition->IncreaseCounterDisplayValues(-reward.quantity, reward.rngSeed);
}

void RewardManager::ClaimReward(const RewardItem& reward, std::function<void()> OnComplete,
                                const std::string& rewardSourceNameForFirebase, bool isAlreadyAddedToProgress,
                                bool isDisplayValueAlreadyOffset) const {
    const RewardDefinition* definition = GetRewardDefinition(reward.itemType());
    if (definition == nullptr) {
        // The caller is not left waiting for icons that never fly.
        engine::Log::Error("A reward of kind \"" + reward.itemTypeString +
                           "\" cannot be claimed: no such kind");
        Run(OnComplete);
        return;
    }
    definition->ClaimReward(reward.quantity, reward.rngSeed, isAlreadyAddedToProgress,
                            isDisplayValueAlreadyOffset, std::move(OnComplete));
    // With nothing to fly, the claim above finishes before it returns, so OnComplete may already
    // have run here. The reward is still read below and must stay alive through that call.
    DebugConsole::Log("Calling ClaimReward for the following rewards:");
    DebugLogRewardContents(reward);
    // AddToProgress sends these events itself, so a reward granted earlier is not reported again.
    if (!isAlreadyAddedToProgress) ReportClaim(reward, rewardSourceNameForFirebase);
}

void RewardManager::ClaimGrantedContents(const RewardItem& reward, const RewardItemGroup& contents,
                                         std::function<void()> OnComplete) const {
    const RewardDefinition* definition = GetRewardDefinition(reward.itemType());
    if (definition == nullptr) {
        engine::Log::Error("A reward of kind \"" + reward.itemTypeString +
                           "\" cannot be claimed: no such kind");
        Run(OnComplete);
        return;
    }
    // Both flags are true because the entries were granted and held back earlier; the box only has
    // to show them and let the counters catch up.
    definition->ClaimContents(contents, true, true, std::move(OnComplete));
}

void RewardManager::RewardDefinition::ClaimReward(int quantity, const std::string& rngSeed,
                                                  bool isAlreadyAddedToProgress,
                                                  bool isDisplayValueAlreadyOffset,
                                                  std::function<void()> OnComplete) const {
    if (isWrappedReward) {
        ClaimWrapped(quantity, rngSeed, isAlreadyAddedToProgress, isDisplayValueAlreadyOffset,
                     std::move(OnComplete));
    } else {
        ClaimPlain(quantity, rngSeed, isAlreadyAddedToProgress, isDisplayValueAlreadyOffset,
                   std::move(OnComplete));
    }
}

void RewardManager::RewardDefinition::ClaimPlain(int quantity, const std::string& rngSeed,
                                                 bool isAlreadyAddedToProgress,
                                                 bool isDisplayValueAlreadyOffset,
                                                 std::function<void()> OnComplete) const {
    // Zero or negative units leave the store and the counters untouched, but the caller's action
    // still runs.
    if (quantity <= 0) {
        Run(OnComplete);
        return;
    }
    if (!isAlreadyAddedToProgress) AddContentsToProgress(quantity, rngSeed);
    // The grant has raised the balance while the icons are still to come, so the shown value drops
    // by the full quantity and the landings bring it back.
    if (!isDisplayValueAlreadyOffset) IncreaseCounterDisplayValues(-quantity, rngSeed);
    UIManager* ui = UIManager::instance;
    engine::RectTransform* origin = GetAnimationItemOrigin();
    if (ui == nullptr || origin == nullptr) {
        // Nowhere to fly from: the counters take the reward in at once.
        IncreaseCounterDisplayValues(quantity, rngSeed);
        Run(OnComplete);
        return;
    }
    // A limited-time kind flies one icon that brings the whole duration.
    const int icons = isLimitedTimeReward ? 1 : quantity;
    // The number of icons times perIcon equals the quantity, so the landings return exactly what
    // was held back. For 5 units, a counted kind flies 5 icons worth 1 each, and a limited-time
    // kind flies 1 icon worth 5.
    const int perIcon = isLimitedTimeReward ? quantity : 1;
    const RewardStringEnum* kind = itemType;
    // Looked up on landing: the icons may outlive this table.
    const auto landed = [kind, perIcon, rngSeed](int) {
        if (RewardManager::instance == nullptr) return;
        const RewardDefinition* definition = RewardManager::instance->GetRewardDefinition(kind);
        if (definition != nullptr) definition->IncreaseCounterDisplayValues(perIcon, rngSeed);
    };
    // The target may be null, as it is for pregame boosters; only a missing origin stops the
    // flight.
    ui->AnimateRewards(icons, sprite, origin, GetAnimationItemTarget(), landed, std::move(OnComplete), 0.25f,
                       std::nullopt, std::nullopt, false);
}

void RewardManager::RewardDefinition::ClaimWrapped(int quantity, const std::string& rngSeed,
                                                   bool isAlreadyAddedToProgress,
                                                   bool isDisplayValueAlreadyOffset,
                                                   std::function<void()> OnComplete) const {
    // The contents are drawn once here, and the same group is both shown and claimed. If the
    // reward is not yet added, the flag passes to the entries, so they are granted when the box is
    // claimed and not when it opens.
    ClaimContents(GetContentsGroup(quantity, rngSeed), isAlreadyAddedToProgress, isDisplayValueAlreadyOffset,
                  std::move(OnComplete));
}

void RewardManager::RewardDefinition::ClaimContents(RewardItemGroup contents, bool isAlreadyAddedToProgress,
                                                    bool isDisplayValueAlreadyOffset,
                                                    std::function<void()> OnComplete) const {
    if (!contents.rewardItems || contents.rewardItems->empty()) {
        // An empty box would wait for icons that never come.
        Run(OnComplete);
        return;
    }
    // All entries start at once, so their icons fly together; the caller's
    // action follows the last entry's icons.
    auto claimEntries = [contents, isAlreadyAddedToProgress, isDisplayValueAlreadyOffset,
                         OnComplete]() {
        // The closure holds its own copy of the group, as the box may call it long after this
        // method has returned. The list is known to be present and not empty from the test above.
        const auto& entries = *contents.rewardItems;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const bool last = i + 1 == entries.size();
            const RewardDefinition* own =
                RewardManager::instance != nullptr
                    ? RewardManager::instance->GetRewardDefinition(entries[i]->itemType())
                    : nullptr;
            if (own == nullptr) {
                // An unknown kind is skipped, but if it is the last entry it still has to run the
                // caller's action, since no other entry carries it.
                if (last) Run(OnComplete);
                continue;
            }
            // Each entry is granted with its own seed, so it is shown with it too.
            own->ClaimReward(entries[i]->quantity, entries[i]->rngSeed, isAlreadyAddedToProgress,
                             isDisplayValueAlreadyOffset, last ? OnComplete : std::function<void()>([] {}));
        }
    };
    UIManager* ui = UIManager::instance;
    // Without a UI there is no box to wait for, so the entries are claimed at once and their own
    // claims also end without icons.
    if (ui == nullptr) {
        claimEntries();
        return;
    }
    ui->ShowGiftBoxScreen(contents, std::move(claimEntries), *itemType);
}
