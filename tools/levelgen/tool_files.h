#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Whole-file reads and writes for the asset tools.
namespace ToolFiles {

std::optional<std::string> Read(const std::filesystem::path& path);
// Through a temporary file renamed over the old one, so a stopped run never
// leaves half a file; false when it cannot be written.
bool Write(const std::filesystem::path& path, const std::string& text);

}  // namespace ToolFiles
