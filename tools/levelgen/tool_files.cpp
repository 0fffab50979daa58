#include "levelgen/tool_files.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "build_settings.h"

namespace ToolFiles {

std::optional<std::string> Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Write(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

int RunGenerateOrCheck(int argc, char** argv, const std::string& toolName, const FolderAction& check,
                       const FolderAction& generate) {
    bool checkOnly = false;
    std::filesystem::path folder = BuildSettings::kAssetsDir;
    for (int k = 1; k < argc; ++k) {
        const std::string argument = argv[k];
        if (argument == "--check") {
            checkOnly = true;
        } else if (!argument.empty() && argument[0] != '-') {
            folder = argument;
        } else {
            std::cerr << "usage: " << toolName << " [--check] [assets-folder]\n";
            return 2;
        }
    }
    return checkOnly ? check(folder) : generate(folder);
}

}  // namespace ToolFiles
