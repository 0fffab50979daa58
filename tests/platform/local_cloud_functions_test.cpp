/*
 * Calls functions by name through CloudFunctions::Current() and checks the result that arrives one
 * frame later. The game's clock supplies the time that serverUnixTimestamp returns, and
 * services.json, rewritten between calls, can shift that time or make the call fail or be
 * canceled. A services.json that does not parse, or has no entry for the function, leaves the
 * plain answer.
 */
#include "platform/cloud_functions/local_cloud_functions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/testing/headless_game.h"

namespace {

using platform::CallFailure;
using platform::CallResult;
using platform::CloudFunctions;
using platform::FunctionsErrorCode;
using platform::TaskStatus;

class LocalCloudFunctionsTest : public ::testing::Test {
  protected:
    LocalCloudFunctionsTest() { engine::Log::SetStderrEnabled(false); }

    // A call that gets no answer fails the expectation, and Canceled is returned in its place so
    // that the caller has a result to compare instead of an empty optional.
    CallResult CallNow(std::string_view name = "serverUnixTimestamp") {
        std::optional<CallResult> answer;
        CloudFunctions::Current().Call(name, [&answer](const CallResult& r) { answer = r; });
        EXPECT_FALSE(answer) << "answered inside the call";
        game.Step();
        EXPECT_TRUE(answer);
        return answer.value_or(CallResult::Canceled());
    }

    engine::testing::HeadlessGame game;
};

TEST_F(LocalCloudFunctionsTest, ServerTimeIsTheSystemClockInWholeSeconds) {
    game.clock().SetUnixSeconds(1'750'000'000);
    // The clock now stands at 1,750,000,000.9 seconds. Rounding to the nearest second would give
    // ...001, so the expected ...000 shows that the fraction is cut off.
    game.clock().Advance(std::chrono::milliseconds(900));
    const CallResult answer = CallNow();
    EXPECT_EQ(answer.status, TaskStatus::Completed);
    ASSERT_TRUE(answer.data);
    EXPECT_EQ(*answer.data, engine::Json::parse(R"({"unixTimestamp": 1750000000})"));
}

TEST_F(LocalCloudFunctionsTest, ServicesFileShiftsOrBreaksTheFunction) {
    struct Case {
        const char* services;
        CallResult expected;
    };
    // An offset of -3600 gives 1,749,996,400. An unknown errorCode becomes Internal, and a missing
    // errorMessage gets a fixed text, so a Faulted answer still carries a full failure entry.
    const Case cases[] = {
        {R"({"cloudFunctions": {"serverUnixTimestamp": {"offsetSeconds": -3600}}})",
         CallResult::Completed(engine::Json{{"unixTimestamp", 1'750'000'000 - 3600}})},
        {R"({"cloudFunctions": {"serverUnixTimestamp": {"outcome": "Faulted", "errorCode": "Unavailable",
             "errorMessage": "offline"}}})",
         CallResult::Faulted({CallFailure{FunctionsErrorCode::Unavailable, "offline"}})},
        {R"({"cloudFunctions": {"serverUnixTimestamp": {"outcome": "Faulted", "errorCode": "Bogus"}}})",
         CallResult::Faulted({CallFailure{FunctionsErrorCode::Internal, "failure set in services.json"}})},
        {R"({"cloudFunctions": {"serverUnixTimestamp": {"outcome": "Canceled"}}})", CallResult::Canceled()},
        {R"({"cloudFunctions": {"otherFunction": {"outcome": "Canceled"}}})",
         CallResult::Completed(engine::Json{{"unixTimestamp", 1'750'000'000}})},
        {"not json", CallResult::Completed(engine::Json{{"unixTimestamp", 1'750'000'000}})},
    };
    for (const Case& c : cases) {
        // Set again in each round, so every case starts from the same second whatever the step in
        // CallNow() did to the clock. Nothing is restarted between rounds: a rewritten
        // services.json takes effect on the next call.
        game.clock().SetUnixSeconds(1'750'000'000);
        game.dataFolder().WriteRaw("services.json", c.services);
        const CallResult answer = CallNow();
        EXPECT_EQ(answer.status, c.expected.status) << c.services;
        EXPECT_EQ(answer.data, c.expected.data) << c.services;
        EXPECT_EQ(answer.failures, c.expected.failures) << c.services;
    }
}

TEST_F(LocalCloudFunctionsTest, UnknownFunctionIsNotFound) {
    // An unknown name is answered like other failures, by callback on the next frame, and not
    // dropped in silence.
    const CallResult answer = CallNow("deleteEverything");
    EXPECT_EQ(answer.status, TaskStatus::Faulted);
    ASSERT_EQ(answer.failures.size(), 1u);
    EXPECT_EQ(answer.failures[0].code, FunctionsErrorCode::NotFound);
}

}  // namespace
