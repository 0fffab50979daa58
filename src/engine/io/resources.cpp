/*
 * Finds text assets under one folder, which is either a chosen override or the folder set by the
 * build. LoadText checks the name, tries it with each extension in turn and reports failures
 * through the log and an empty optional.
 */
#include "engine/io/resources.h"

#include "build_settings.h"
#include "engine/core/log.h"
#include "engine/io/file_names.h"
#include "engine/io/file_system.h"
#include "engine/io/folder_override.h"

namespace engine {

namespace {

io_detail::FolderOverride chosenFolder;

}  // namespace

std::filesystem::path Resources::AssetsFolder() {
    std::filesystem::path chosen = chosenFolder.Get();
    // An empty path stands for no override.
    return chosen.empty() ? std::filesystem::path(BuildSettings::kAssetsDir) : chosen;
}

std::filesystem::path Resources::AssetsFolderBeside(const std::filesystem::path& programFolder) {
    if (!programFolder.empty()) {
        const std::filesystem::path installed =
            (programFolder / BuildSettings::kAssetsBesideProgram).lexically_normal();
        std::error_code error;
        if (std::filesystem::is_directory(installed, error)) return installed;
    }
    return BuildSettings::kAssetsDir;
}

void Resources::SetAssetsFolder(const std::filesystem::path& folder) {
    chosenFolder.Set(folder);
}

void Resources::ResetAssetsFolder() {
    chosenFolder.Clear();
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    // This must come before the join below, because joining an absolute path would discard the
    // assets folder.
    if (!io_detail::IsRelativePlainPath(name)) {
        Log::Error("resources: rejected name " + io_detail::QuotedForLog(name));
        return std::nullopt;
    }
    const std::filesystem::path base = AssetsFolder() / std::string(name);
    for (const char* extension : {"", ".json", ".txt"}) {
        std::filesystem::path candidate = base;
        // Appends to the last component without a separator and replaces nothing: "a.b" becomes
        // "a.b.json".
        candidate += extension;
        std::error_code error;
        // A folder called "levels" is passed over, so "levels.json" can still be found.
        if (!std::filesystem::is_regular_file(candidate, error)) continue;
        auto text = io_detail::ReadWholeFile(candidate, {.maxBytes = kMaxAssetBytes, .within = {}});
        // The first file that exists decides the result; when it cannot be read, later extensions
        // are not tried.
        if (text.ok()) return std::move(text).value();
        Log::Warning("resources: " + text.error());
        return std::nullopt;
    }
    Log::Warning("resources: no asset named " + io_detail::QuotedForLog(name) + " in " +
                 AssetsFolder().string());
    return std::nullopt;
}

}  // namespace engine
