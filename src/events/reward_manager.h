#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "events/reward_item.h"
#include "events/reward_item_group.h"
#include "frame/reward_string_enum.h"

namespace engine {
class RectTransform;
}

// One definition per reward kind: its looks, value, weight in random picks
// and unlock test, and reproducible random rewards built from them. Every
// pick is a pure function of a seed text and the player's state, so a reward
// shown in one place is the one granted in another.
//
// Implemented by topic: reward_manager.cpp (lifecycle, table, queries),
// reward_manager_random.cpp (picks and sequences), reward_manager_contents.cpp
// (groups, wrapped contents, the contents log line), reward_manager_grants.cpp
// (each kind's grant, display change and flight ends),
// reward_manager_claims.cpp (granting, reporting and claiming on screen).
class RewardManager : public engine::Component {
  public:
    struct RewardDefinition {
        const RewardStringEnum* itemType = nullptr;
        std::string sprite;
        std::int32_t usdCentValuePerUnit = 100;
        // Evaluated at pick time: remote values may change during a run.
        std::function<float()> GetRelativeProbability;
        bool isWrappedReward = false;
        bool isLimitedTimeReward = false;
        // Lid and box of a wrapped kind; empty for the others.
        std::string wrappedRewardTopSprite;
        std::string wrappedRewardBottomSprite;
        std::function<bool()> IsUnlocked;
        std::function<std::string(int quantity)> QuantityToString;
        std::function<RewardItemGroup(int quantity, const std::string& seed)> GetContentsGroup;
        // Writes the reward into the progress store (saved at once).
        std::function<void(int quantity, const std::string& seed)> AddContentsToProgress;
        // Moves the HUD counters' shown values only; a counter the scene
        // does not have is skipped.
        std::function<void(int delta, const std::string& seed)> IncreaseCounterDisplayValues;
        // Where the claimed icons fly from and to; none when the scene has
        // no such place (no target: the icons leave the screen).
        std::function<engine::RectTransform*()> GetAnimationItemOrigin;
        std::function<engine::RectTransform*()> GetAnimationItemTarget;

        // Shows the reward arriving: a plain kind flies its icons into its
        // counter, a wrapped kind opens the gift box and claims each content
        // entry when the player claims the box. Grants only when not yet
        // added; holds the counter back only when not yet offset. OnComplete
        // runs after the last icon lands, or at once when there is nothing
        // to fly (no units, empty contents, no place on screen).
        void ClaimReward(int quantity, const std::string& rngSeed, bool isAlreadyAddedToProgress,
                         bool isDisplayValueAlreadyOffset, std::function<void()> OnComplete) const;
        // Opens the gift box on these contents and claims each entry when
        // the player claims the box.
        void ClaimContents(RewardItemGroup contents, bool isAlreadyAddedToProgress,
                           bool isDisplayValueAlreadyOffset, std::function<void()> OnComplete) const;

      private:
        void ClaimPlain(int quantity, const std::string& rngSeed, bool isAlreadyAddedToProgress,
                        bool isDisplayValueAlreadyOffset, std::function<void()> OnComplete) const;
        void ClaimWrapped(int quantity, const std::string& rngSeed, bool isAlreadyAddedToProgress,
                          bool isDisplayValueAlreadyOffset, std::function<void()> OnComplete) const;
    };

    static RewardManager* instance;

    // Built when the manager wakes, never changed afterwards; the order is
    // the order of the random pick.
    std::vector<RewardDefinition> rewardDefinitions;

    // Display settings of the template.
    std::string spinRewardSymbol = "ui_reward_spin";
    std::string laserRewardSymbol = "ui_reward_laser";
    std::string infiniteLaserRewardSymbol = "ui_reward_infinite_laser";
    std::string giftRewardSymbol = "ui_reward_gift";
    std::string giftRewardTopSprite = "ui_reward_gift_top";
    std::string giftRewardBottomSprite = "ui_reward_gift_bottom";
    std::string chestRewardSymbol = "ui_reward_chest";
    std::string chestRewardTopSprite = "ui_reward_chest_top";
    std::string chestRewardBottomSprite = "ui_reward_chest_bottom";
    std::string levelCompletionRewardSymbol = "ui_reward_level_completion";
    std::string levelCompletionRewardTopSprite = "ui_reward_level_completion_top";
    std::string levelCompletionRewardBottomSprite = "ui_reward_level_completion_bottom";
    std::string pregameBoosterBombSymbol = "ui_booster_bomb";
    std::string pregameBoosterFlashBombSymbol = "ui_booster_flash_bomb";
    std::string pregameBoosterColorBombSymbol = "ui_booster_color_bomb";
    std::string pregameBoosterInfiniteBombSymbol = "ui_booster_infinite_bomb";
    std::string pregameBoosterInfiniteFlashBombSymbol = "ui_booster_infinite_flash_bomb";
    std::string pregameBoosterInfiniteColorBombSymbol = "ui_booster_infinite_color_bomb";
    std::int32_t infiniteLaserDurationMinutes = 45;
    std::int32_t infinitePregameBoosterDurationMinutes = 45;

    // ---- Queries (a kind without a definition gives none / false) ----------
    const RewardDefinition* GetRewardDefinition(const RewardStringEnum* kind) const;
    bool IsValidRewardType(const RewardStringEnum* kind) const;
    bool IsWrappedReward(const RewardStringEnum* kind) const;
    // Locked when the kind has no definition.
    bool IsUnlocked(const RewardStringEnum* kind) const;
    std::optional<std::string> GetRewardSprite(const RewardStringEnum* kind) const;
    std::optional<std::string> GetWrappedRewardTopSprite(const RewardStringEnum* kind) const;
    std::optional<std::string> GetWrappedRewardBottomSprite(const RewardStringEnum* kind) const;
    std::optional<std::string> GetRewardQuantityString(const RewardStringEnum* kind, int quantity) const;

    // ---- Random rewards -----------------------------------------------------
    // floor(value / unit value) in single precision, at least 1.
    int UsdCentValueToQuantity(const RewardStringEnum& kind, int usdCentValue) const;
    // Unlocked, affordable and (unless allowed) not wrapped, in table order.
    std::vector<const RewardDefinition*> GetAllowedRewards(int targetUsdCentValue, bool allowWrappedRewards) const;
    // When no kind is allowed at all (nothing unlocked yet) the pick falls
    // back to the table's first kind, logged, so callers always get an item.
    std::shared_ptr<RewardItem> PickRandomRewardItem(const std::string& rngSeed, int targetUsdCentValue,
                                                     bool allowWrappedRewards, float overrideSpinProbability,
                                                     bool useUserSpecificSeedForOutcomeItems) const;
    std::vector<std::shared_ptr<RewardItem>> GenerateRewardItemSequence(
        const std::string& rngSeed, int length, const std::function<int(int)>& targetUsdCentValues,
        bool allowWrappedRewards, float overrideSpinProbability, bool tryToAvoidTwoSameItemTypesInRow,
        bool useUserSpecificSeedForOutcomeItems) const;

    // ---- Groups and contents ------------------------------------------------
    // Merges by (kind, seed text): a match is replaced at its place by a new
    // item with both quantities; otherwise the item itself is appended.
    void AppendToRewardItemGroup(RewardItemGroup& group, const std::shared_ptr<RewardItem>& item) const;
    RewardItemGroup RewardItemToGroup(const std::shared_ptr<RewardItem>& item) const;
    // What the reward holds: itself for a plain kind, the seeded draws of a
    // wrapped one. Empty (logged) for a kind without a definition.
    RewardItemGroup GetRewardContents(const RewardItem& reward) const;
    // One debug-console line with the reward and its contents.
    void DebugLogRewardContents(const RewardItem& reward) const;

    // ---- Granting and claiming ---------------------------------------------
    // Every source grants first (saved, reported as "RewardItemClaimed" per
    // content entry), holds its counters back, and only then claims with
    // both flags set, so a reward survives the game closing during its
    // animation and is never granted twice.
    void AddToProgress(const RewardItem& reward, const std::string& rewardSourceNameForFirebase) const;
    void DecreaseCounterDisplayValue(const RewardItem& reward) const;
    void ClaimReward(const RewardItem& reward, std::function<void()> OnComplete,
                     const std::string& rewardSourceNameForFirebase, bool isAlreadyAddedToProgress,
                     bool isDisplayValueAlreadyOffset) const;
    // Claims a wrapped reward whose contents were granted (and held back)
    // earlier: the gift box shows exactly those contents, not ones drawn
    // again from the seed, which may differ once unlocks have changed.
    void ClaimGrantedContents(const RewardItem& reward, const RewardItemGroup& contents,
                              std::function<void()> OnComplete) const;

    // Start-of-run state: no manager.
    static void ResetRunState();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void BuildRewardDefinitions();
    RewardDefinition& Define(const RewardStringEnum& kind, std::string sprite, std::function<float()> weight,
                             std::function<bool()> isUnlocked);
    void DefineCountedQuantity(RewardDefinition& definition);
    void DefineDurationQuantity(RewardDefinition& definition, const std::int32_t& minutesPerUnit);
    void DefineWrapped(RewardDefinition& definition, std::string top, std::string bottom);
    // The grant, display change and flight ends of every kind of the table.
    void DefineGrants();
    RewardItemGroup WrappedContents(int quantity, const std::string& seed) const;
    // One "RewardItemClaimed" per content entry of the reward.
    void ReportClaim(const RewardItem& reward, const std::string& source) const;
};
