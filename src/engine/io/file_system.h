#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/result.h"

namespace engine::io_detail {

// The user's home folder: $HOME, else the password database's entry.
std::filesystem::path HomeFolder();

// The value of an environment variable when it holds an absolute path.
std::filesystem::path AbsolutePathFromEnvironment(const char* variable);

// What a reader accepts. Only a regular file is read (a pipe would block the
// start, a device would never end), of at most maxBytes. With a folder given, a
// symbolic link is followed only to a file inside that folder.
struct ReadLimits {
    std::size_t maxBytes = 0;
    std::filesystem::path within;
};

// True when `inner`, a path below `folder`, exists and resolves (through any
// link on the way) to a place outside the resolved `folder`.
bool LeavesFolder(const std::filesystem::path& inner, const std::filesystem::path& folder);

// Missing when the file or a folder on its path does not exist, Refused when
// the limits turn it away, Io otherwise. Never blocks on a pipe.
Result<std::string> ReadWholeFile(const std::filesystem::path& path, const ReadLimits& limits);

// Temporary file beside the target, written, fsynced, renamed over the target,
// then the folder fsynced. The temporary is removed on any failure, and stale
// temporaries of the same target left by dead processes are removed first.
// The folder must exist.
WriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view text);

WriteResult AppendToFile(const std::filesystem::path& target, std::string_view text);

// rename(2) and an fsync of the folders involved.
WriteResult RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

WriteResult RemoveFile(const std::filesystem::path& target);

WriteResult CreateFolders(const std::filesystem::path& folder);

enum class EntryKind { File, Folder };
// Sorted entry names of one kind (symlinks followed); empty when unreadable.
std::vector<std::string> ListEntries(const std::filesystem::path& folder, EntryKind kind);

}  // namespace engine::io_detail
