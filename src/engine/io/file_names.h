#pragma once

#include <string>
#include <string_view>

namespace engine::io_detail {

// One path component the game may use: not empty, not hidden (which also
// rules out "." and ".." and our own temporaries), no separators, no control
// characters, short enough to leave room for a temporary's suffix.
bool IsPlainName(std::string_view name);

// Plain names joined by single '/': "levels/catalogue". Never absolute.
bool IsRelativePlainPath(std::string_view path);

// A rejected name in quotes with control bytes escaped, so it cannot forge log lines.
std::string QuotedForLog(std::string_view name);

}  // namespace engine::io_detail
