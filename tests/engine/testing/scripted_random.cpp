/*
 * Serves random draws from two separate queues, one for ints and one for floats, and reports
 * misuse as non-fatal test failures. The code under test therefore runs on with a usable value.
 */
#include "engine/testing/scripted_random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine::testing {

ScriptedRandom::ScriptedRandom() {
    Random::Install(this);
}

ScriptedRandom::~ScriptedRandom() {
    Random::Install(nullptr);
}

int ScriptedRandom::Range(int min, int maxExclusive) {
    if (ints_.empty()) {
        ADD_FAILURE() << "unscripted Random::Range(" << min << ", " << maxExclusive << ")";
        return min;
    }
    const int value = ints_.front();
    ints_.pop_front();
    // Equal bounds allow only min. Reversed bounds still include min and exclude the other end:
    // Range(5, 2) accepts 3, 4 and 5.
    const bool inRange = maxExclusive == min  ? value == min
                         : maxExclusive > min ? value >= min && value < maxExclusive
                                              : value > maxExclusive && value <= min;
    EXPECT_TRUE(inRange) << "scripted " << value << " is outside Random::Range(" << min << ", "
                         << maxExclusive << ")";
    return value;
}

float ScriptedRandom::Range(float min, float maxInclusive) {
    if (floats_.empty()) {
        ADD_FAILURE() << "unscripted Random::Range(" << min << "f, " << maxInclusive << "f)";
        return min;
    }
    const float value = floats_.front();
    floats_.pop_front();
    // Both ends count, in either order. Value() also lands here, with bounds 0 and 1.
    EXPECT_TRUE(value >= std::min(min, maxInclusive) && value <= std::max(min, maxInclusive))
        << "scripted " << value << " is outside Random::Range(" << min << "f, " << maxInclusive << "f)";
    return value;
}

}  // namespace engine::testing
