#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine::testing {

// A file's text in numbered versions for killed-writer tests: each version is
// big enough that a kill often lands inside its write, and its payload comes
// from its number, so a mix of two versions or a cut shows.
std::string VersionText(std::int64_t version);

// The version of the text when it is exactly one complete version.
std::optional<std::int64_t> CompleteVersion(const std::string& text);

}  // namespace engine::testing
