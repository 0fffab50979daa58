/*
 * Turns a caller's relative name into a path below the documents folder and hands it to the shared
 * file helpers. Reading and both listings pass through Inside, which logs and refuses a bad name
 * before the disk is touched. The folder is worked out again on each call, so an override or a
 * changed environment variable takes effect at the next one.
 */
#include "engine/io/documents_folder.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/io/file_names.h"
#include "engine/io/file_system.h"
#include "engine/io/folder_override.h"

namespace engine {

namespace {

io_detail::FolderOverride chosenFolder;

// The folder itself for an empty name, else a checked relative path inside it.
Result<std::filesystem::path> Inside(std::string_view relative) {
    if (relative.empty()) return Result<std::filesystem::path>::Success(DocumentsFolder::Path());
    if (!io_detail::IsRelativePlainPath(relative)) {
        std::string message = "documents folder: rejected name " + io_detail::QuotedForLog(relative);
        Log::Error(message);
        return Result<std::filesystem::path>::Failure(ErrorKind::InvalidName, std::move(message));
    }
    // Joining must come after the check: with operator/ an absolute right-hand side would replace
    // the folder.
    return Result<std::filesystem::path>::Success(DocumentsFolder::Path() / std::string(relative));
}

// A rejected name gives an empty list, as a missing folder does; only the log line tells them
// apart.
std::vector<std::string> FullPaths(std::string_view relativeFolder, io_detail::EntryKind kind) {
    const auto folder = Inside(relativeFolder);
    if (!folder.ok()) return {};
    std::vector<std::string> paths;
    for (const std::string& name : io_detail::ListEntries(folder.value(), kind)) {
        paths.push_back((folder.value() / name).string());
    }
    return paths;
}

}  // namespace

std::filesystem::path DocumentsFolder::Path() {
    if (std::filesystem::path chosen = chosenFolder.Get(); !chosen.empty()) return chosen;
    std::filesystem::path folder = io_detail::AbsolutePathFromEnvironment("XDG_DOCUMENTS_DIR");
    return folder.empty() ? io_detail::HomeFolder() / "Documents" : folder;
}

void DocumentsFolder::SetPath(const std::filesystem::path& folder) {
    chosenFolder.Set(folder);
}

// Clearing stores an empty path, which Path() takes as no choice, so SetPath with an empty path
// does the same.
void DocumentsFolder::ResetPath() {
    chosenFolder.Clear();
}

Result<std::string> DocumentsFolder::ReadText(std::string_view relativeName, std::size_t maxBytes) {
    // Inside would accept an empty name as the folder itself, which suits a listing but not a
    // read.
    if (relativeName.empty()) {
        return Result<std::string>::Failure(ErrorKind::InvalidName, "documents folder: empty name");
    }
    const auto path = Inside(relativeName);
    if (!path.ok()) return Result<std::string>::Failure(path.kind(), path.error());
    return io_detail::ReadWholeFile(path.value(), {.maxBytes = maxBytes, .within = Path()});
}

std::vector<std::string> DocumentsFolder::ListFiles(std::string_view relativeFolder) {
    return FullPaths(relativeFolder, io_detail::EntryKind::File);
}

std::vector<std::string> DocumentsFolder::ListFolders(std::string_view relativeFolder) {
    return FullPaths(relativeFolder, io_detail::EntryKind::Folder);
}

}  // namespace engine
