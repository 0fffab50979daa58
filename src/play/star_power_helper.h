#pragma once

// Star power: the bonus that grows with consecutive wins.
class StarPowerHelper {
  public:
    StarPowerHelper() = delete;

    // The highest star power level.
    static constexpr int starPowerLevelMax = 3;
    // Star power exists for players who completed this level.
    static constexpr int unlockAfterLevel = 28;

    static bool IsStarPowerEnabled();
};
