/*
 * Defines the reward constants, each with its text, and the list that Members hands out.
 */
#include "frame/reward_string_enum.h"

#include <array>

const RewardStringEnum RewardStringEnum::Spin{"spin"};
const RewardStringEnum RewardStringEnum::Laser{"laser"};
const RewardStringEnum RewardStringEnum::InfiniteLaser{"infiniteLaser"};
// The three bomb texts equal those in PregameBoosterStringEnum, but these are separate objects of
// another type.
const RewardStringEnum RewardStringEnum::Bomb{"bomb"};
const RewardStringEnum RewardStringEnum::FlashBomb{"flashBomb"};
const RewardStringEnum RewardStringEnum::ColorBomb{"colorBomb"};
const RewardStringEnum RewardStringEnum::InfiniteBomb{"infiniteBomb"};
const RewardStringEnum RewardStringEnum::InfiniteFlashBomb{"infiniteFlashBomb"};
const RewardStringEnum RewardStringEnum::InfiniteColorBomb{"infiniteColorBomb"};
const RewardStringEnum RewardStringEnum::Gift{"gift"};
const RewardStringEnum RewardStringEnum::LevelCompletionReward{"levelCompletionReward"};
const RewardStringEnum RewardStringEnum::Chest{"chest"};

std::span<const RewardStringEnum* const> RewardStringEnum::Members() {
    // A new reward needs an entry here, in declaration order, and a higher count. Too many entries
    // for the count do not compile, while too few leave null pointers at the end.
    static const std::array<const RewardStringEnum*, 12> members{
        &Spin,
        &Laser,
        &InfiniteLaser,
        &Bomb,
        &FlashBomb,
        &ColorBomb,
        &InfiniteBomb,
        &InfiniteFlashBomb,
        &InfiniteColorBomb,
        &Gift,
        &LevelCompletionReward,
        &Chest,
    };
    return members;
}
