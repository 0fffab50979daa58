#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/result.h"

namespace engine {

// Read-only access to the user's documents folder, where the older version of
// the game kept its progress. Names inside it are relative paths of plain
// components ("progress.txt", "Documents/progress.txt"); absolute paths and
// ".." are rejected like the data folder's names.
class DocumentsFolder {
  public:
    // $XDG_DOCUMENTS_DIR when set to an absolute path, else ~/Documents.
    static std::filesystem::path Path();
    // Overrides the folder (tests).
    static void SetPath(const std::filesystem::path& folder);
    static void ResetPath();

    // Like the data folder's files: a regular file of at most maxBytes, a link
    // only to a file inside this folder.
    static Result<std::string> ReadText(std::string_view relativeName, std::size_t maxBytes);
    // Sorted full paths of the regular files / sub-folders of the folder or of
    // a relative sub-folder of it. Empty when missing or unreadable.
    static std::vector<std::string> ListFiles(std::string_view relativeFolder = {});
    static std::vector<std::string> ListFolders(std::string_view relativeFolder = {});
};

}  // namespace engine
