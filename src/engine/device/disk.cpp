#include "engine/device/disk.h"

#include <sys/statvfs.h>

#include <filesystem>

#include "engine/io/storage.h"

namespace engine {

std::int64_t Disk::FreeMegabytes(const std::string& path) {
    struct statvfs info {};
    if (path.empty() || statvfs(path.c_str(), &info) != 0) return -1;
    // Blocks available to unprivileged users, not the root reserve.
    const unsigned long long freeBytes =
        static_cast<unsigned long long>(info.f_bavail) * static_cast<unsigned long long>(info.f_frsize);
    return static_cast<std::int64_t>(freeBytes / (1024ull * 1024ull));
}

std::int64_t Disk::DataFolderFreeMegabytes() {
    // The folder is created on the first write; until then measure the file
    // system it will be created in.
    std::filesystem::path folder = Storage::DataFolder();
    std::error_code error;
    while (!folder.empty() && !std::filesystem::exists(folder, error) && folder.has_parent_path() &&
           folder.parent_path() != folder)
        folder = folder.parent_path();
    return FreeMegabytes(folder.string());
}

}  // namespace engine
