/*
 * Checks which haptic requests are played, using the recorded list of pulses and the log. The
 * haptics state is static, so the fixture resets it around each test.
 */
#include "engine/device/haptics.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/log_capture.h"

namespace engine {
namespace {

class HapticsTest : public ::testing::Test {
  protected:
    void SetUp() override { Haptics::Reset(); }
    void TearDown() override { Haptics::Reset(); }
};

TEST_F(HapticsTest, PulsesPlayOnlyWhenSupportedAndEnabled) {
    testing::LogCapture log;
    Haptics::Trigger(HapticKind::HeavyImpact);
    Haptics::SetEnabled(false);
    Haptics::Trigger(HapticKind::Warning);
    Haptics::SetEnabled(true);
    Haptics::SetSupported(false);
    Haptics::Trigger(HapticKind::Failure);
    Haptics::SetSupported(true);
    // A plain number works like a kind: 0 plays SelectionChange. The two requests made while
    // disabled or unsupported are dropped, not queued until pulses are possible again.
    Haptics::Trigger(0);

    EXPECT_EQ(Haptics::Played(),
              (std::vector<HapticKind>{HapticKind::HeavyImpact, HapticKind::SelectionChange}));
    EXPECT_EQ(log.Messages(LogLevel::Debug).size(), 2u);
}

TEST_F(HapticsTest, KindsAreNumberedZeroToSixAndOthersAreIgnored) {
    for (int number = 0; number <= 6; ++number) {
        ASSERT_TRUE(HapticKindFromInt(number).has_value()) << number;
        EXPECT_EQ(static_cast<int>(*HapticKindFromInt(number)), number);
    }
    testing::LogCapture log;
    // Includes both neighbours of the valid range, -1 and 7. An unknown number plays nothing and
    // leaves a warning.
    for (int number : {-1, 7, 100}) {
        EXPECT_FALSE(HapticKindFromInt(number).has_value()) << number;
        Haptics::Trigger(number);
    }
    EXPECT_TRUE(Haptics::Played().empty());
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 3u);
}

}  // namespace
}  // namespace engine
