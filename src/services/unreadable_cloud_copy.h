#pragma once

#include <string_view>

// A cloud copy of the progress that this version cannot read may still hold
// the player's backup: it is never written over, and its text is kept in the
// data folder beside the damaged copies of the game's own files.
namespace UnreadableCloudCopy {

// The name its text is kept under, as "cloudProgress.json.corrupt".
inline constexpr std::string_view kKeptName = "cloudProgress.json";

// True when text holds something (it is not empty) that does not read as
// progress with levels; the text is then kept (once per distinct text) and
// the refusal to overwrite it logged, naming where the copy came from.
bool KeepIfUnreadable(std::string_view text, std::string_view source);

}  // namespace UnreadableCloudCopy
