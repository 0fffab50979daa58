/*
 * Scripts the replies of a fake time server call and checks what a server time check does with
 * them: when the next check is due, which lines are logged, which analytics events go out and
 * which timestamp the store keeps. A test queues a reply, starts a check with ServerTimeCheckAsync
 * and steps the game one frame before it looks at the outcome. The reply has to be queued before
 * the check starts. The flag given to ServerTimeCheckAsync decides about analytics: with true two
 * events are sent, with false none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_runner.h"
#include "frame/firebase_helper_fixture.h"

namespace {

using platform::AnalyticsParameter;
using platform::CallFailure;
using platform::CallResult;
using platform::FunctionsErrorCode;

class FirebaseServerTimeTest : public FirebaseHelperTest {
  protected:
    // The services usable and the first fetch over (throttled, as it may be).
    void EndFirstFetch() {
        FirebaseHelper::SetIsSafeToCallFirebase(true);
        // The fetch details are filled in before FetchComplete runs, because that call is told
        // only that the task faulted, not why.
        remoteConfig.info.lastFetchStatus = platform::LastFetchStatus::Failure;
        remoteConfig.info.lastFetchFailureReason = platform::FetchFailureReason::Throttled;
        FirebaseHelper::FetchComplete(platform::TaskStatus::Faulted);
    }

    // Keeps only the lines with the functions prefix, in their logged order, so that a test can
    // compare the whole list exactly even when other parts of the frame log something too.
    std::vector<std::string> FunctionsLines() const {
        std::vector<std::string> found;
        for (const std::string& line : Lines()) {
            if (line.starts_with("[Firebase Functions]")) found.push_back(line);
        }
        return found;
    }
};

TEST_F(FirebaseServerTimeTest, DueOnceTheServicesAreUsableAndTheFirstFetchEndedThenHourly) {
    EXPECT_FALSE(FirebaseHelper::ShouldRunServerTimeCheck());
    FirebaseHelper::SetIsSafeToCallFirebase(true);
    EXPECT_FALSE(FirebaseHelper::ShouldRunServerTimeCheck()) << "the first fetch is still running";
    EndFirstFetch();
    // Due at once, with no advance of the clock in between: the first check does not have to wait
    // for an hour to pass.
    EXPECT_TRUE(FirebaseHelper::ShouldRunServerTimeCheck());

    engine::FrameRunner::AdvanceRealtime(100);
    // The hour counts from the start of the call, not from its answer: no reply is queued and no
    // frame is stepped here. Started at 100 s on a clock that began at 0, the check would be not
    // yet due at 3700 s and due at 3700.01 s.
    FirebaseHelper::ServerTimeCheckAsync(false);
    EXPECT_FALSE(FirebaseHelper::ShouldRunServerTimeCheck());
    engine::FrameRunner::AdvanceRealtime(3600);
    EXPECT_FALSE(FirebaseHelper::ShouldRunServerTimeCheck()) << "exactly an hour is not yet due";
    engine::FrameRunner::AdvanceRealtime(0.01);
    EXPECT_TRUE(FirebaseHelper::ShouldRunServerTimeCheck());

    // A forced check, answered or not, postpones the next periodic one.
    functions.replies.QueueHeld();
    FirebaseHelper::ServerTimeCheckAsync(true);
    // The check was due just before the forced call, so this answer can change only because that
    // call restarted the hour.
    EXPECT_FALSE(FirebaseHelper::ShouldRunServerTimeCheck());
    EXPECT_EQ(functions.calls, (std::vector<std::string>{"serverUnixTimestamp", "serverUnixTimestamp"}));
}

TEST_F(FirebaseServerTimeTest, WithoutUsableServicesNoCheckIsDueButAForcedOneStillCalls) {
    // A faulted fetch still counts as attempted, which leaves the missing SetIsSafeToCallFirebase
    // as the one reason why no check is due.
    FirebaseHelper::FetchComplete(platform::TaskStatus::Faulted);
    EXPECT_TRUE(FirebaseHelper::HasRemoteConfigLoadedOrBeenAttempted());
    EXPECT_FALSE(FirebaseHelper::ShouldRunServerTimeCheck());
    // ServerTimeCheckAsync does not ask ShouldRunServerTimeCheck itself. A caller that wants the
    // hourly pace has to ask first.
    FirebaseHelper::ServerTimeCheckAsync(false);
    EXPECT_EQ(functions.calls, std::vector<std::string>{"serverUnixTimestamp"});
}

TEST_F(FirebaseServerTimeTest, EveryOutcomeIsLoggedReportedAndStoredOnlyWhenSound) {
    // Long enough to pass the 99-character limit of the analytics message. In the faulted case the
    // text before it takes 54 characters, so 45 of the 80 letters remain in the event, while the
    // log line keeps all 80.
    const std::string longMessage(80, 'x');
    struct Case {
        const char* name;
        CallResult reply;
        std::vector<std::string> lines;  // after "Calling time server..."
        int stored;                      // 0: the store keeps what it had
        const char* status;
        std::string message;
    };
    // The timestamp may come as a number or as digits in a text. A value that cannot be read, such
    // as "soon" or 4294967296, which is one more than 32 bits can hold, is logged as a parse
    // error. A map without the entry ends quietly with an empty message, but a missing reply or an
    // array is a response error. All of these still have the status "Completed". Of the three
    // failures in the faulted case, the one without an error code is left out of both the log and
    // the message.
    const Case cases[] = {
        {"number",
         CallResult::Completed(engine::Json{{"unixTimestamp", 1'700'000'000}}),
         {"[Firebase Functions] Time server call completed.",
          "[Firebase Functions] Time server Unix timestamp = 1700000000 (2023-11-14 22:13:20 UTC)"},
         1'700'000'000,
         "Completed",
         "Time server Unix timestamp = 1700000000"},
        {"digits",
         CallResult::Completed(engine::Json{{"unixTimestamp", "1700000001"}}),
         {"[Firebase Functions] Time server call completed.",
          "[Firebase Functions] Time server Unix timestamp = 1700000001 (2023-11-14 22:13:21 UTC)"},
         1'700'000'001,
         "Completed",
         "Time server Unix timestamp = 1700000001"},
        {"letters",
         CallResult::Completed(engine::Json{{"unixTimestamp", "soon"}}),
         {"[Firebase Functions] Time server call completed.",
          "[Firebase Functions] ERROR: Could not parse timestamp value: Text \"soon\" is not a whole number"},
         0,
         "Completed",
         "Parse error: Text \"soon\" is not a whole number"},
        {"too large",
         CallResult::Completed(engine::Json{{"unixTimestamp", 4'294'967'296LL}}),
         {"[Firebase Functions] Time server call completed.",
          "[Firebase Functions] ERROR: Could not parse timestamp value: Value 4294967296 does not fit in a "
          "32-bit "
          "integer"},
         0,
         "Completed",
         "Parse error: Value 4294967296 does not fit in a 32-bit integer"},
        {"no entry",
         CallResult::Completed(engine::Json{{"serverTime", 1}}),
         {"[Firebase Functions] Time server call completed."},
         0,
         "Completed",
         ""},
        {"no data",
         CallResult::Completed(std::nullopt),
         {"[Firebase Functions] Time server call completed.",
          "[Firebase Functions] ERROR: Something wrong with time server response."},
         0,
         "Completed",
         "Server response error"},
        {"not a map",
         CallResult::Completed(engine::Json::array({1700000000})),
         {"[Firebase Functions] Time server call completed.",
          "[Firebase Functions] ERROR: Something wrong with time server response."},
         0,
         "Completed",
         "Server response error"},
        {"faulted",
         CallResult::Faulted({CallFailure{FunctionsErrorCode::Unavailable, "offline"},
                              CallFailure{std::nullopt, "socket closed"},
                              CallFailure{FunctionsErrorCode::Internal, longMessage}}),
         {"[Firebase Functions] Time server call faulted.",
          "[Firebase Functions] Error code Unavailable: offline",
          "[Firebase Functions] Error code Internal: " + longMessage},
         0,
         "Faulted",
         ("Error code Unavailable: offline, Error code Internal: " + longMessage).substr(0, 99)},
        {"canceled",
         CallResult::Canceled(),
         {"[Firebase Functions] Time server call canceled."},
         0,
         "Canceled",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from zero and from empty records. Without this, the timestamp stored by
        // the "digits" case would still be there in "letters", which expects 0.
        Store().progress.lastRetrievedServerUnixTimestamp = 0;
        analytics.events.clear();
        log.Clear();
        functions.replies.Queue(c.reply);
        FirebaseHelper::ServerTimeCheckAsync(true);
        game.Step();

        std::vector<std::string> expectedLines = {"[Firebase Functions] Calling time server..."};
        expectedLines.insert(expectedLines.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(FunctionsLines(), expectedLines);
        EXPECT_EQ(Store().GetLastRetrievedServerUnixTimestamp(), c.stored);

        // Stops the test here if the count is wrong, since the lines below index into the list.
        ASSERT_EQ(analytics.events.size(), 2u);
        EXPECT_EQ(analytics.events[0].name, "ServerTimeCheckInitiated");
        EXPECT_EQ(analytics.events[0].parameters.size(), 10u);
        EXPECT_EQ(analytics.events[1].name, "ServerTimeCheckEnded");
        // The closing event has two parameters more than the opening one, and those two, status
        // and message, come first.
        ASSERT_EQ(analytics.events[1].parameters.size(), 12u);
        EXPECT_EQ(analytics.events[1].parameters[0], (AnalyticsParameter{"status", std::string(c.status)}));
        EXPECT_EQ(analytics.events[1].parameters[1], (AnalyticsParameter{"message", c.message}));
    }
}

TEST_F(FirebaseServerTimeTest, ZeroTimestampReachesTheStoreWhichRefusesIt) {
    // A value other than zero to begin with, so that a refused write can be told from a stored 0.
    Store().progress.lastRetrievedServerUnixTimestamp = 1'600'000'000;
    functions.replies.Queue(CallResult::Completed(engine::Json{{"unixTimestamp", 0}}));
    FirebaseHelper::ServerTimeCheckAsync(false);
    game.Step();
    EXPECT_TRUE(log.Contains("Server return invalid timestamp"));
    EXPECT_EQ(Store().GetLastRetrievedServerUnixTimestamp(), 1'600'000'000);
}

TEST_F(FirebaseServerTimeTest, WithoutDebugEventsNothingIsSent) {
    // The good reply stands between a canceled and a faulted one, so the timestamp checked at the
    // end also shows that a later failure does not wipe what was stored.
    for (const CallResult& reply :
         {CallResult::Canceled(), CallResult::Completed(engine::Json{{"unixTimestamp", 1'700'000'000}}),
          CallResult::Faulted({CallFailure{FunctionsErrorCode::Internal, "x"}})}) {
        functions.replies.Queue(reply);
        FirebaseHelper::ServerTimeCheckAsync(false);
        game.Step();
    }
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_EQ(Store().GetLastRetrievedServerUnixTimestamp(), 1'700'000'000);
}

}  // namespace
