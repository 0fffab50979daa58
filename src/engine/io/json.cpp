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

namespace {

struct TooDeep {};

}  // namespace

Result<Json> ParseJson(std::string_view text, int maxDepth) {
    // The parser reports the depth of each opening bracket; stopping there keeps
    // the work linear and the partial document shallow.
    const Json::parser_callback_t limitDepth = [maxDepth](int depth, Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= maxDepth) throw TooDeep{};
        return true;
    };
    try {
        return Result<Json>::Success(Json::parse(text.begin(), text.end(), limitDepth));
    } catch (const Json::exception& error) {
        return Result<Json>::Failure(ErrorKind::Parse, error.what());
    } catch (const TooDeep&) {
        return Result<Json>::Failure(ErrorKind::Parse,
                                     "nested deeper than " + std::to_string(maxDepth) + " arrays and objects");
    }
}

}  // namespace engine
