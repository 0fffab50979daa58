/*
 * Checks names before they are joined to a folder, and makes rejected ones printable. A path
 * passes when each piece between slashes passes as a plain name.
 */
#include "engine/io/file_names.h"

#include <algorithm>
#include <cstdio>

namespace engine::io_detail {

namespace {

constexpr std::size_t kMaxNameLength = 200;

bool IsForbiddenCharacter(char c) {
    // Where char is signed, UTF-8 bytes are negative and would count as control characters without
    // this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f || c == '/' || c == '\\' || c == ':';
}

}  // namespace

bool IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
    return std::none_of(name.begin(), name.end(), IsForbiddenCharacter);
}

bool IsRelativePlainPath(std::string_view path) {
    if (path.empty()) return false;
    while (true) {
        const auto slash = path.find('/');
        // Empty pieces fail here, so "/a", "a//b" and "a/" are all refused.
        if (!IsPlainName(path.substr(0, slash))) return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

std::string QuotedForLog(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '"' || c == '\\') {
            // Room for a backslash, an x, two hex digits and the terminating null.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

}  // namespace engine::io_detail
