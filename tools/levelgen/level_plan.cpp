#include "levelgen/level_plan.h"

#include <algorithm>
#include <cmath>

#include "frame/level_constants.h"
#include "levelgen/special_schedule.h"

namespace {

// Progress through the map as a saturating ratio: 0 in the first world,
// rising faster at first and easing off (no library functions, so the curve
// is the same everywhere).
double Progress(int world, int halfway) {
    return static_cast<double>(world - 1) / static_cast<double>(world - 1 + halfway);
}

int Floor(double value) {
    return static_cast<int>(std::floor(value));
}

}  // namespace

bool LevelPlan::IsHard(int number) {
    return std::binary_search(LevelConstants::hardLevelsOneIndexed.begin(),
                              LevelConstants::hardLevelsOneIndexed.end(), number);
}

LevelPlan LevelPlan::For(int number) {
    LevelPlan plan;
    plan.number = number;
    plan.world = (number - 1) / SpecialSchedule::kLevelsPerWorld + 1;
    plan.position = (number - 1) % SpecialSchedule::kLevelsPerWorld;
    plan.hard = IsHard(number);
    // A hard level starts from what the last level of its world asks.
    const double p = plan.hard ? SpecialSchedule::kLevelsPerWorld - 1 : plan.position;
    // The curve spreads over all 158 worlds, so the level bot's casual player
    // wins about 95% of the first worlds and 30% of the last. With halfway
    // points at worlds 25 and 10 it fell from 90% to 40% within 60 worlds and
    // then sat at 10% for the rest of the map.
    const double slow = 1.1 * Progress(plan.world, 80);
    const double fast = Progress(plan.world, 36);

    // The level bot showed that a wave must not outgrow what a player can
    // clear between two waves: punishment rises gently and levels off at
    // about one bubble per miss allowed (the validator keeps that bound).
    plan.numColors = std::min(6, Floor(3.0 + 2.5 * slow + 0.08 * p));
    plan.cellCount = Floor(24 + 80 * fast + 1.4 * p);
    plan.punishmentUpperLimit = Floor(8.0 - 2.0 * slow - 0.1 * p + 0.5);
    plan.numPunishmentBubbles = Floor(2.0 + 2.5 * slow + 0.1 * p);
    plan.obstacleShare = number < 12 ? 0 : 0.06 + 0.30 * slow + 0.005 * p;
    plan.patchSize = std::max(1.5, 5.0 - 3.0 * slow - 0.1 * p);
    plan.randomShare = plan.world >= 4 && number % 5 == 2 ? 0.1 + 0.15 * slow : 0;

    // The first world teaches: one colour and a single ring, then two colours
    // until the laser arrives.
    if (number == 1) {
        plan.numColors = 1;
        plan.cellCount = 12;
    } else if (number <= 4) {
        plan.numColors = 2;
        plan.cellCount = std::min(plan.cellCount, 20 + 2 * number);
    }

    if (plan.hard) {
        // Six colours on a hard board proved more than the bot can win, and so
        // did waves of more bubbles than misses allowed (levels 542 and 1121):
        // waves come sooner and bigger but stay clearable.
        plan.numColors = std::min(5, plan.numColors + 1);
        plan.cellCount = Floor(plan.cellCount * 1.25);
        plan.punishmentUpperLimit = std::max(2, plan.punishmentUpperLimit - 2);
        plan.numPunishmentBubbles = std::min(plan.numPunishmentBubbles + 2, plan.punishmentUpperLimit);
        plan.obstacleShare += 0.08;
        plan.patchSize = std::max(1.5, plan.patchSize - 1);
        plan.lowFriction = number > 100;
    }
    plan.obstacleShare = std::min(plan.obstacleShare, 0.45);
    return plan;
}
