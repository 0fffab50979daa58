#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The machine's clipboard, reachable only while a windowing backend runs.
bool SystemClipboardAvailable();
bool SetSystemClipboardText(std::string_view text);
std::optional<std::string> GetSystemClipboardText();

}  // namespace engine
