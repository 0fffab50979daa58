#include "platform/remote_config/remote_json_value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <utility>

namespace platform::RemoteJsonValue {
namespace {

// The whole text must be the number.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T parsed{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return parsed;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<double> AsDouble(const engine::Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return ParseWhole<double>(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::string> AsString(const engine::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return std::nullopt;
    return value.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

std::optional<std::int64_t> AsLong(const engine::Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (!std::in_range<std::int64_t>(number)) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 2^63 itself does not fit, so the upper test is strict.
        if (number != std::trunc(number) || number < -9223372036854775808.0 ||
            number >= 9223372036854775808.0) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(number);
    }
    if (value.is_string()) return ParseWhole<std::int64_t>(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<bool> AsBool(const engine::Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

engine::Json FromRemoteValue(const RemoteValue& value) {
    return std::visit([](const auto& v) { return engine::Json(v); }, value);
}

}  // namespace platform::RemoteJsonValue
