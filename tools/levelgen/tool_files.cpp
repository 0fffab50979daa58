/*
 * Gives the asset tools their file access and a shared command line. RunGenerateOrCheck lets
 * ToolFlags fill in a mode and a folder, then hands the folder to one of two callbacks, whose
 * result becomes the exit code. Read and Write report failure through their return values.
 */
#include "levelgen/tool_files.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "build_settings.h"
#include "engine/io/file_system.h"
#include "levelgen/tool_flags.h"

namespace ToolFiles {

std::optional<std::string> Read(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are on disk, with no line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Write(const std::filesystem::path& path, const std::string& text) {
    const engine::WriteResult written = engine::io_detail::WriteFileAtomically(path, text);
    if (!written.ok()) std::cerr << "cannot write " << path.string() << ": " << written.error() << "\n";
    return written.ok();
}

int RunGenerateOrCheck(int argc, char** argv, const std::string& toolName, const FolderAction& check,
                       const FolderAction& generate) {
    bool checkOnly = false;
    std::filesystem::path folder = BuildSettings::kAssetsDir;
    ToolFlags flags(toolName, "Writes the files into the assets folder, or checks the ones there.");
    flags.Switch("--check", "check the files instead of writing them", [&] { checkOnly = true; });
    flags.Plain("assets-folder", "the assets folder (default: the build's)", [&](std::string_view value) {
        folder = value;
        return true;
    });
    // An exit code from Parse, even the 0 after --help, must end the run here, before either
    // callback touches the folder.
    if (const auto exitCode = flags.Parse(argc, argv)) return *exitCode;
    return checkOnly ? check(folder) : generate(folder);
}

}  // namespace ToolFiles
