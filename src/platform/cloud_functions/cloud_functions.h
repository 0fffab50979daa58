#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/json.h"
#include "platform/cloud_functions/functions_error_code.h"
#include "platform/task.h"

namespace platform {

// One inner failure of a faulted call.
struct CallFailure {
    // Set when the function itself failed; failures on the way (a broken
    // connection and the like) carry none.
    std::optional<FunctionsErrorCode> code;
    std::string message;

    bool operator==(const CallFailure&) const = default;
};

// How a call of a cloud function ended.
struct CallResult {
    TaskStatus status = TaskStatus::Completed;
    // Completed: the decoded reply; none when the reply carried no data.
    std::optional<engine::Json> data;
    // Faulted: the inner failures, in order.
    std::vector<CallFailure> failures;

    static CallResult Completed(std::optional<engine::Json> data) {
        return {TaskStatus::Completed, std::move(data), {}};
    }
    static CallResult Faulted(std::vector<CallFailure> failures) {
        return {TaskStatus::Faulted, std::nullopt, std::move(failures)};
    }
    static CallResult Canceled() { return {TaskStatus::Canceled, std::nullopt, {}}; }
};

using CallDone = std::function<void(const CallResult&)>;

// The callable cloud-function client.
class CloudFunctions {
  public:
    virtual ~CloudFunctions() = default;

    // Calls the named function without data; the outcome arrives on a later frame.
    virtual void Call(std::string_view functionName, CallDone done) = 0;

    // The installed client, else the local one.
    static CloudFunctions& Current();
    // Not owned; nullptr goes back to the local client.
    static void Install(CloudFunctions* cloudFunctions);
    static void ResetRunState();
};

}  // namespace platform
