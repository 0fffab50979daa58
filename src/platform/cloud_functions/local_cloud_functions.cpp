/*
 * Works out the reply to a call at once and posts it to the main-thread queue, so the callback
 * does not run inside Call. Answer checks the name, BehaviourOf fetches the settings for it, and
 * the outcome found there selects a fault, a cancellation or a timestamp. Unusable settings are
 * logged and replaced by defaults.
 */
#include "platform/cloud_functions/local_cloud_functions.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "platform/main_thread_queue.h"
#include "platform/services_settings.h"
#include "platform/utc_now.h"

namespace platform {
namespace {

// What services.json says about one function.
struct FunctionBehaviour {
    std::int32_t offsetSeconds = 0;
    std::string outcome = "Completed";
    // This and errorMessage are used only when the outcome is "Faulted".
    std::string errorCode = "Internal";
    std::string errorMessage = "failure set in services.json";
};
POMBERLY_JSON_RECORD(FunctionBehaviour, offsetSeconds, outcome, errorCode, errorMessage)

// The behaviour set for the function; the ordinary one when nothing (or
// nothing readable) is set.
FunctionBehaviour BehaviourOf(std::string_view functionName) {
    const auto functions = ServicesSettings::Section("cloudFunctions");
    if (!functions) return {};
    const auto entry = functions->find(std::string(functionName));
    if (entry == functions->end()) return {};
    auto behaviour = engine::FromJson<FunctionBehaviour>(*entry);
    if (!behaviour.ok()) {
        // An entry that does not convert is dropped as a whole, including its well-formed fields.
        ServicesSettings::LogIgnored(functionName, behaviour.error());
        return {};
    }
    return behaviour.value();
}

CallResult Failed(std::string_view codeName, std::string message) {
    const auto code = FunctionsErrorCodeFromName(codeName);
    if (!code)
        engine::Log::Warning(fmt::format("services.json: unknown error code {}, Internal used", codeName));
    return CallResult::Faulted({{code.value_or(FunctionsErrorCode::Internal), std::move(message)}});
}

CallResult Answer(std::string_view functionName) {
    // Tested before the settings are read, so an entry in services.json cannot make another name
    // succeed.
    if (functionName != LocalCloudFunctions::kServerTimeFunction) {
        return CallResult::Faulted(
            {{FunctionsErrorCode::NotFound, fmt::format("no function named {}", functionName)}});
    }
    const FunctionBehaviour behaviour = BehaviourOf(functionName);
    if (behaviour.outcome == "Faulted") return Failed(behaviour.errorCode, behaviour.errorMessage);
    if (behaviour.outcome == "Canceled") return CallResult::Canceled();
    // The comparison is case-sensitive: "faulted" gets this warning and is then answered as
    // Completed.
    if (behaviour.outcome != "Completed") {
        engine::Log::Warning(
            fmt::format("services.json: unknown outcome {}, Completed used", behaviour.outcome));
    }
    // With the clock at 1700000000 and an offset of -3600, the reply holds 1699996400.
    return CallResult::Completed(engine::Json{{"unixTimestamp", UnixSecondsNow() + behaviour.offsetSeconds}});
}

}  // namespace

void LocalCloudFunctions::Call(std::string_view functionName, CallDone done) {
    // The capture evaluates Answer now, so the clock and settings are those of the call, not of
    // the later frame. The callback gets a reference into this closure and must copy whatever it
    // keeps.
    MainThreadQueue::Post([result = Answer(functionName), done = std::move(done)] {
        if (done) done(result);
    });
}

}  // namespace platform
