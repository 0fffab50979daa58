/*
 * Translates error codes to text and back by scanning one table, so both directions agree on the
 * spelling.
 */
#include "platform/cloud_functions/functions_error_code.h"

#include <array>
#include <utility>

namespace platform {
namespace {

// A new enum value needs a row here and a larger size. A size beyond the number of rows would
// leave entries with a null name, which the text comparison below must not meet.
constexpr std::array<std::pair<FunctionsErrorCode, const char*>, 17> kNames{{
    {FunctionsErrorCode::OK, "OK"},
    {FunctionsErrorCode::Cancelled, "Cancelled"},
    {FunctionsErrorCode::Unknown, "Unknown"},
    {FunctionsErrorCode::InvalidArgument, "InvalidArgument"},
    {FunctionsErrorCode::DeadlineExceeded, "DeadlineExceeded"},
    {FunctionsErrorCode::NotFound, "NotFound"},
    {FunctionsErrorCode::AlreadyExists, "AlreadyExists"},
    {FunctionsErrorCode::PermissionDenied, "PermissionDenied"},
    {FunctionsErrorCode::ResourceExhausted, "ResourceExhausted"},
    {FunctionsErrorCode::FailedPrecondition, "FailedPrecondition"},
    {FunctionsErrorCode::Aborted, "Aborted"},
    {FunctionsErrorCode::OutOfRange, "OutOfRange"},
    {FunctionsErrorCode::Unimplemented, "Unimplemented"},
    {FunctionsErrorCode::Internal, "Internal"},
    {FunctionsErrorCode::Unavailable, "Unavailable"},
    {FunctionsErrorCode::DataLoss, "DataLoss"},
    {FunctionsErrorCode::Unauthenticated, "Unauthenticated"},
}};

}  // namespace

const char* FunctionsErrorCodeName(FunctionsErrorCode code) {
    for (const auto& [value, name] : kNames) {
        if (value == code) return name;
    }
    // Reached by a value without a row, such as a cast integer; turning this text back yields the
    // Unknown code.
    return "Unknown";
}

std::optional<FunctionsErrorCode> FunctionsErrorCodeFromName(std::string_view name) {
    for (const auto& [value, known] : kNames) {
        if (name == known) return value;
    }
    // Matching is exact, so "NotFound" is found but "notfound" ends here, and the caller chooses
    // the fallback.
    return std::nullopt;
}

}  // namespace platform
