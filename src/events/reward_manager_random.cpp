/*
 * Turns a seed and a value in US cents into rewards, and strings such draws into a ladder with
 * fewer repeats. The table is narrowed to the kinds that are unlocked and affordable, one is drawn
 * by weight, and the cents become a quantity of it. A sequence gives each position its own derived
 * seed, then swaps kinds between positions and recomputes their quantities.
 */
#include <cmath>
#include <string>

#include "events/reward_manager.h"
#include "frame/debug_console.h"
#include "frame/helper.h"
#include "progress/progress_manager.h"

// Rounds down, but never below 1: with a unit of 100 cents, 250 cents give 2 and 40 cents still
// give 1. A kind missing from the table counts as 100 cents a unit.
int RewardManager::UsdCentValueToQuantity(const RewardStringEnum& kind, int usdCentValue) const {
    const RewardDefinition* definition = GetRewardDefinition(&kind);
    const int unit = definition != nullptr ? definition->usdCentValuePerUnit : 100;
    const float units = static_cast<float>(usdCentValue) / static_cast<float>(unit);
    return std::max(1, static_cast<int>(std::floor(units)));
}

std::vector<const RewardManager::RewardDefinition*> RewardManager::GetAllowedRewards(int targetUsdCentValue,
                                                                                   bool allowWrappedRewards) const {
    std::vector<const RewardDefinition*> allowed;
    for (const RewardDefinition& definition : rewardDefinitions) {
        if (!definition.IsUnlocked()) continue;
        // One whole unit must fit in the target: a kind at 100 cents a unit stays for a target of
        // 100 and drops out at 99.
        if (definition.usdCentValuePerUnit > targetUsdCentValue) continue;
        if (definition.isWrappedReward && !allowWrappedRewards) continue;
        allowed.push_back(&definition);
    }
    return allowed;
}

std::shared_ptr<RewardItem> RewardManager::PickRandomRewardItem(const std::string& rngSeed, int targetUsdCentValue,
                                                                bool allowWrappedRewards,
                                                                float overrideSpinProbability,
                                                                bool useUserSpecificSeedForOutcomeItems) const {
    Quillmoor::XXHashRNG generator = Helper::GetRNG(rngSeed);
    const std::vector<const RewardDefinition*> allowed = GetAllowedRewards(targetUsdCentValue, allowWrappedRewards);
    if (allowed.empty()) {
        // Nothing unlocked or affordable yet: the table's first kind stands in,
        // so a caller never holds a reward without a kind.
        DebugConsole::LogError("PickRandomRewardItem: no reward kind is allowed for " +
                               std::to_string(targetUsdCentValue) + " cents; giving the first kind");
        const RewardStringEnum& kind = *rewardDefinitions.front().itemType;
        return std::make_shared<RewardItem>(kind.StringValue, UsdCentValueToQuantity(kind, targetUsdCentValue),
                                            rngSeed);
    }

    // Single-precision sums in table order, as every device computes them.
    float total = 0;
    int spinIndex = -1;
    for (std::size_t i = 0; i < allowed.size(); ++i) {
        total += allowed[i]->GetRelativeProbability();
        if (allowed[i]->itemType == &RewardStringEnum::Spin) spinIndex = static_cast<int>(i);
    }

    const RewardStringEnum* kind = nullptr;
    std::string outcomeSeed = rngSeed;
    // Exactly 1 is handled apart because the weight formula below divides by one minus the
    // probability. No draw is made here, and the item keeps the plain seed.
    if (overrideSpinProbability == 1.0f && spinIndex >= 0) {
        kind = &RewardStringEnum::Spin;
    } else {
        std::vector<float> weights;
        weights.reserve(allowed.size());
        for (const RewardDefinition* definition : allowed) weights.push_back(definition->GetRelativeProbability());
        // Gives Spin the weight that makes its share of the new total equal the wanted
        // probability. With 0.25 wanted and 90 for the other kinds it is 0.25 / 0.75 * 90 = 30,
        // and 30 of 120 is a quarter. A negative override leaves the table's weights alone.
        if (spinIndex >= 0 && overrideSpinProbability >= 0.0f && overrideSpinProbability < 1.0f) {
            const float spinWeight = weights[static_cast<std::size_t>(spinIndex)];
            weights[static_cast<std::size_t>(spinIndex)] =
                overrideSpinProbability / (1.0f - overrideSpinProbability) * (total - spinWeight);
        }
        const int index = Helper::NextRandomIntegerWithWeights(generator, weights);
        kind = allowed[static_cast<std::size_t>(index)]->itemType;
        // The kind is already drawn, so the progress id changes only the seed handed to the item,
        // not its kind or quantity.
        if (useUserSpecificSeedForOutcomeItems) {
            ProgressManager* progress = ProgressManager::Instance();
            const std::int64_t progressId = progress != nullptr ? progress->GetProgressId() : 0;
            outcomeSeed = rngSeed + "_" + std::to_string(progressId);
        }
    }
    return std::make_shared<RewardItem>(kind->StringValue, UsdCentValueToQuantity(*kind, targetUsdCentValue),
                                        outcomeSeed);
}

std::vector<std::shared_ptr<RewardItem>> RewardManager::GenerateRewardItemSequence(
    const std::string& rngSeed, int length, const std::function<int(int)>& targetUsdCentValues,
    bool allowWrappedRewards, float overrideSpinProbability, bool tryToAvoidTwoSameItemTypesInRow,
    bool useUserSpecificSeedForOutcomeItems) const {
    std::vector<std::shared_ptr<RewardItem>> items;
    // A negative length would turn into a huge size in the resize at the end.
    if (length <= 0) return items;
    // Position q always draws from its own seed, so drawing it early (to
    // look ahead) gives what it would have got anyway.
    const auto fillUpTo = [&](int position) {
        while (static_cast<int>(items.size()) <= position) {
            const int q = static_cast<int>(items.size());
            items.push_back(PickRandomRewardItem(rngSeed + "_" + std::to_string(q), targetUsdCentValues(q),
                                                 allowWrappedRewards, overrideSpinProbability,
                                                 useUserSpecificSeedForOutcomeItems));
        }
    };
    const auto unitValue = [this](const RewardItem& item) {
        const RewardDefinition* definition = GetRewardDefinition(item.itemType());
        return definition != nullptr ? definition->usdCentValuePerUnit : 100;
    };
    constexpr int kLookAhead = 6;
    for (int i = 0; i < length; ++i) {
        fillUpTo(i);
        if (!tryToAvoidTwoSameItemTypesInRow || i == 0) continue;
        // This refers into the item, not the vector, so it stays valid when the look-ahead appends
        // and the vector moves its pointers.
        const std::string& previousKind = items[static_cast<std::size_t>(i - 1)]->itemTypeString;
        if (items[static_cast<std::size_t>(i)]->itemTypeString != previousKind) continue;
        // The first later item of another kind is the one candidate, and the search ends there
        // even if the swap doesn't fit. Kinds A A A B become A B A A at position 1. A step changes
        // only its own position and later ones, so an item is final once passed, whatever the
        // length.
        for (int q = i + 1; q <= i + kLookAhead; ++q) {
            fillUpTo(q);
            RewardItem& later = *items[static_cast<std::size_t>(q)];
            if (later.itemTypeString == previousKind) continue;
            RewardItem& current = *items[static_cast<std::size_t>(i)];
            // Each position must afford one unit of the kind it would receive; otherwise the
            // minimum quantity of 1 would be worth more than its target.
            if (targetUsdCentValues(q) >= unitValue(current) && targetUsdCentValues(i) >= unitValue(later)) {
                std::swap(current.itemTypeString, later.itemTypeString);
                current.quantity = UsdCentValueToQuantity(*current.itemType(), targetUsdCentValues(i));
                later.quantity = UsdCentValueToQuantity(*later.itemType(), targetUsdCentValues(q));
            }
            break;
        }
    }
    // Looking ahead may have drawn up to six positions past the end, so the target function must
    // accept those positions too.
    items.resize(static_cast<std::size_t>(length));
    return items;
}
