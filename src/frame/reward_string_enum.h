/*
 * A set of named string constants for the rewards, each a single static object, with a list for
 * walking through them.
 */
#pragma once

#include <span>

#include "frame/string_enum.h"

class RewardStringEnum final : public StringEnum<RewardStringEnum> {
  public:
    using StringEnum::StringEnum;

    // A member added here also needs its definition and its entry in the Members array in the
    // source file.
    static const RewardStringEnum Spin;
    static const RewardStringEnum Laser;
    static const RewardStringEnum InfiniteLaser;
    static const RewardStringEnum Bomb;
    static const RewardStringEnum FlashBomb;
    static const RewardStringEnum ColorBomb;
    static const RewardStringEnum InfiniteBomb;
    static const RewardStringEnum InfiniteFlashBomb;
    static const RewardStringEnum InfiniteColorBomb;
    static const RewardStringEnum Gift;
    static const RewardStringEnum LevelCompletionReward;
    static const RewardStringEnum Chest;

    // Every member, in declaration order.
    static std::span<const RewardStringEnum* const> Members();
};
