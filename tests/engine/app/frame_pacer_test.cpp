/*
 * Checks the deadlines a frame pacer hands out for a fixed interval. One pacer is fed a series of
 * frame start times, each answer building on the deadline before it.
 */
#include "engine/app/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using std::chrono::milliseconds;

TEST(FramePacerTest, DeadlinesKeepTheRateAndRestartAfterAStall) {
    const FramePacer::Clock::time_point zero{};
    const auto at = [&](int ms) { return zero + milliseconds(ms); };
    struct Step {
        int frameStartMs;
        int dueMs;
        const char* why;
    };
    // 10 ms frames.
    const Step steps[] = {
        {0, 10, "the first frame is due one interval after it began"},
        {11, 20, "waking a millisecond late does not delay the next deadline"},
        {20, 30, "on time"},
        {36, 40, "a slow frame keeps the count: the next one comes sooner"},
        {95, 105, "after a stall the count starts again instead of rushing"},
        {105, 115, "and goes on from there"},
    };
    FramePacer pacer;
    // The order of the steps matters. The start at 36 is late for 30 but still gets 30 + 10 = 40.
    // At 95 the following deadline, 50, is long past, so the count restarts with 95 + 10 = 105.
    for (const Step& step : steps) {
        EXPECT_EQ(pacer.Next(at(step.frameStartMs), milliseconds(10)), at(step.dueMs)) << step.why;
    }
    pacer.Restart();
    EXPECT_EQ(pacer.Next(at(300), milliseconds(10)), at(310)) << "a restart forgets the old deadlines";
}

}  // namespace
}  // namespace engine
