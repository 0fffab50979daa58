/*
 * Trims the blanks from both ends, strips one plus sign and lets from_chars read the rest.
 */
#include "frame/int_text.h"

#include <charconv>

namespace {

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // from_chars takes '-' but not '+'; "+-5" must still be refused.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops at the 'a' and is refused, and "2147483648"
    // comes back with an out-of-range error.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}
