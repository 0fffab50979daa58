/*
 * Sends one message per level to two sinks, the first of which removes itself when called, and
 * checks that the second gets all four in order.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

TEST(LogTest, SinksReceiveEveryLevelAndCanRemoveThemselvesWhileCalled) {
    Log::Reset();
    Log::SetStderrEnabled(false);
    std::vector<std::pair<LogLevel, std::string>> seen;
    int selfRemoving = 0;
    // Captured by reference because the id is known only after AddSink returns.
    selfRemoving = Log::AddSink([&](LogLevel, std::string_view) { Log::RemoveSink(selfRemoving); });
    Log::AddSink([&](LogLevel level, std::string_view text) { seen.emplace_back(level, std::string(text)); });

    Log::Debug("d");
    Log::Info("i");
    Log::Warning("w");
    Log::Error("e");

    const std::vector<std::pair<LogLevel, std::string>> expected{
        {LogLevel::Debug, "d"}, {LogLevel::Info, "i"}, {LogLevel::Warning, "w"}, {LogLevel::Error, "e"}};
    EXPECT_EQ(seen, expected);
    // Drops the sink that refers to this test's locals.
    Log::Reset();
}

}  // namespace
}  // namespace engine
