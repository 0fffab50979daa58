#pragma once

// Star power: the bonus that grows with consecutive wins.
// Only the limit the progress store clamps to exists so far.
class StarPowerHelper {
  public:
    StarPowerHelper() = delete;

    // The highest star power level.
    static constexpr int starPowerLevelMax = 3;
};
