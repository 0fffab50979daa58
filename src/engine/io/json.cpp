#include "engine/io/json.h"

namespace engine {

namespace json_detail {

void ThrowMismatch(const Json& value, std::string_view expected) {
    throw FieldError({}, "expected " + std::string(expected) + ", got " + value.type_name());
}

void RequireObject(const Json& value) {
    if (!value.is_object()) ThrowMismatch(value, "an object");
}

std::string JoinPath(std::string_view head, const std::string& tail) {
    if (tail.empty()) return std::string(head);
    if (tail.front() == '[') return std::string(head) + tail;
    return std::string(head) + "." + tail;
}

}  // namespace json_detail

Result<Json> ParseJson(std::string_view text) {
    try {
        return Result<Json>::Success(Json::parse(text.begin(), text.end()));
    } catch (const Json::exception& error) {
        return Result<Json>::Failure(ErrorKind::Parse, error.what());
    }
}

}  // namespace engine
