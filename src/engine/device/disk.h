#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Free space on the file system that holds a folder.
class Disk {
  public:
    // Whole megabytes available to this user in the file system of path;
    // negative when it cannot be told (missing path, failed query).
    static std::int64_t FreeMegabytes(const std::string& path);
    // The same for the data folder (engine::Storage::DataFolder()).
    static std::int64_t DataFolderFreeMegabytes();
};

}  // namespace engine
