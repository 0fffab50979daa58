/*
 * Asks a cloud function for the current Unix time and hands the answer to ProgressManager.
 * ShouldRunServerTimeCheck says when a call is due, ServerTimeCheckAsync records the time and
 * starts it, and HandleServerTimeResponse receives the outcome later and checks the value with
 * ToTimestamp. They share lastServerTimeCheckTime and the two readiness flags set during Firebase
 * start-up. When debug events are asked for, one is sent as the call starts and one as it ends.
 */
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include "engine/core/time.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/helper.h"
#include "frame/text_form.h"
#include "frame/utf16.h"
#include "platform/cloud_functions/cloud_functions.h"
#include "progress/progress_manager.h"

namespace {

constexpr const char* kServerTimeFunction = "serverUnixTimestamp";
constexpr std::size_t kLongestReportMessage = 99;

// The timestamp as a 32-bit integer, or why it cannot be one.
std::variant<std::int32_t, std::string> ToTimestamp(const engine::Json& value) {
    if (value.is_number_integer()) {
        // Unsigned values are compared as unsigned 64-bit numbers. Read as signed,
        // 18446744073709551615 would turn into -1 and seem to fit.
        const bool fits = value.is_number_unsigned() ? std::in_range<std::int32_t>(value.get<std::uint64_t>())
                                                     : std::in_range<std::int32_t>(value.get<std::int64_t>());
        if (!fits) return "Value " + value.dump() + " does not fit in a 32-bit integer";
        return static_cast<std::int32_t>(value.get<std::int64_t>());
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // NaN differs from itself, so it is refused here; an infinity equals its own truncation
        // and is caught by the range test. Without these tests the cast below could be undefined.
        // 1700000000.0 passes, 1.5 does not.
        if (number != std::trunc(number)) return "Value " + value.dump() + " is not a whole number";
        if (!(number >= -2147483648.0 && number <= 2147483647.0)) {
            return "Value " + value.dump() + " does not fit in a 32-bit integer";
        }
        return static_cast<std::int32_t>(number);
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        std::int32_t parsed = 0;
        const char* end = text.data() + text.size();
        // from_chars stops at the first character it cannot use, so the text is a whole number
        // only if it stopped at the end: 12s parses as 12 but leaves stop short of end and is
        // refused. Leading spaces and a plus sign are refused too.
        const auto [stop, error] = std::from_chars(text.data(), end, parsed);
        if (error == std::errc::result_out_of_range)
            return "Value " + text + " does not fit in a 32-bit integer";
        if (error != std::errc() || stop != end || text.empty())
            return "Text \"" + text + "\" is not a whole number";
        return parsed;
    }
    return "Value of type " + std::string(value.type_name()) + " is not a number";
}

}  // namespace

bool FirebaseHelper::ShouldRunServerTimeCheck() {
    // Both flags have to be set, so the first check waits until the Remote Config fetch has been
    // attempted. A negative last time means no check has run yet, and one is due at once.
    if (!isSafeToCallFirebase || !hasRemoteConfigLoadedOrBeenAttempted) return false;
    if (lastServerTimeCheckTime < 0) return true;
    return engine::Time::realtimeSinceStartup() - lastServerTimeCheckTime >
           static_cast<float>(SERVER_TIME_CHECK_INTERVAL_SECONDS);
}

void FirebaseHelper::ServerTimeCheckAsync(bool sendDebugEvents) {
    // Recorded before the call rather than on its answer, so a caller polling every frame starts
    // one call per interval, and a failed call waits out the interval too.
    lastServerTimeCheckTime = engine::Time::realtimeSinceStartup();
    platform::CloudFunctions& functions = platform::CloudFunctions::Current();
    DebugConsole::Log("[Firebase Functions] Calling time server...");
    if (sendDebugEvents) Log("ServerTimeCheckInitiated");
    functions.Call(kServerTimeFunction, [sendDebugEvents](const platform::CallResult& outcome) {
        HandleServerTimeResponse(outcome, sendDebugEvents);
    });
}

void FirebaseHelper::HandleServerTimeResponse(const platform::CallResult& outcome, bool sendDebugEvents) {
    std::string message;
    switch (outcome.status) {
        case platform::TaskStatus::Faulted:
            DebugConsole::LogWarning("[Firebase Functions] Time server call faulted.");
            for (const platform::CallFailure& failure : outcome.failures) {
                // Only failures of the function itself carry a code worth reporting.
                if (!failure.code) continue;
                const std::string entry = "Error code " +
                                          std::string(platform::FunctionsErrorCodeName(*failure.code)) +
                                          ": " + failure.message;
                DebugConsole::LogWarning("[Firebase Functions] " + entry);
                message += entry + ", ";
            }
            break;
        case platform::TaskStatus::Canceled:
            DebugConsole::LogWarning("[Firebase Functions] Time server call canceled.");
            // Cancellation sends its own end event with an empty message and leaves; the other two
            // outcomes share the event at the bottom.
            if (sendDebugEvents) {
                Log("ServerTimeCheckEnded",
                    {FirebaseParameter("status", "Canceled"), FirebaseParameter("message", "")});
            }
            return;
        case platform::TaskStatus::Completed: {
            DebugConsole::Log("[Firebase Functions] Time server call completed.");
            if (!outcome.data || !outcome.data->is_object()) {
                DebugConsole::LogError("[Firebase Functions] ERROR: Something wrong with time server response.");
                message = "Server response error";
                break;
            }
            const auto entry = outcome.data->find("unixTimestamp");
            // A response without the field updates no progress data and leaves message empty,
            // though the end event can still report the call's status.
            if (entry == outcome.data->end()) break;
            const auto timestamp = ToTimestamp(*entry);
            if (const auto* failure = std::get_if<std::string>(&timestamp)) {
                DebugConsole::LogError("[Firebase Functions] ERROR: Could not parse timestamp value: " + *failure);
                message = "Parse error: " + *failure;
                break;
            }
            const std::int32_t value = std::get<std::int32_t>(timestamp);
            DebugConsole::Log("[Firebase Functions] Time server Unix timestamp = " + TextForm(value) + " (" +
                              TextForm(Helper::UnixTimestampToDateTimeUTC(value)) + " UTC)");
            if (ProgressManager* progress = ProgressManager::Instance())
                progress->UpdateServerTimeCheckData(value);
            message = "Time server Unix timestamp = " + TextForm(value);
            break;
        }
    }
    if (!sendDebugEvents) return;
    // The limit counts UTF-16 units, not bytes: a message of 120 units keeps its first 99.
    if (Utf16::Length(message) > kLongestReportMessage) {
        message = std::string(Utf16::FirstUnits(message, kLongestReportMessage));
    }
    Log("ServerTimeCheckEnded", {FirebaseParameter("status", platform::TaskStatusName(outcome.status)),
                                 FirebaseParameter("message", message)});
}
