#pragma once

#include <optional>
#include <string_view>

namespace platform {

// Why a cloud function failed, as the cloud-function service reports it.
enum class FunctionsErrorCode {
    OK,
    Cancelled,
    Unknown,
    InvalidArgument,
    DeadlineExceeded,
    NotFound,
    AlreadyExists,
    PermissionDenied,
    ResourceExhausted,
    FailedPrecondition,
    Aborted,
    OutOfRange,
    Unimplemented,
    Internal,
    Unavailable,
    DataLoss,
    Unauthenticated,
};

const char* FunctionsErrorCodeName(FunctionsErrorCode code);
std::optional<FunctionsErrorCode> FunctionsErrorCodeFromName(std::string_view name);

}  // namespace platform
