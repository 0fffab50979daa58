#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Whole-file reads and writes for the asset tools.
namespace ToolFiles {

std::optional<std::string> Read(const std::filesystem::path& path);
// Through the engine's atomic write (a temporary beside it, fsynced, renamed
// over the old file), so a stopped run leaves the old file or the new one,
// never half of one; false (and said why) when it cannot be written.
bool Write(const std::filesystem::path& path, const std::string& text);

// The command line both asset tools take, "[--check] [assets-folder]" (the
// folder defaults to the build's assets): runs check or generate on the
// folder and returns the exit code; 0 after --help, 2 with the usage for
// anything else.
using FolderAction = std::function<int(const std::filesystem::path&)>;
int RunGenerateOrCheck(int argc, char** argv, const std::string& toolName, const FolderAction& check,
                       const FolderAction& generate);

}  // namespace ToolFiles
