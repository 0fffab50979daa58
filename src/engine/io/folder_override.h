#pragma once

#include <filesystem>
#include <mutex>

namespace engine::io_detail {

// A folder chosen at run time (--data-dir, tests) in place of a default.
class FolderOverride {
  public:
    void Set(const std::filesystem::path& folder) {
        std::lock_guard lock(mutex_);
        folder_ = folder;
    }
    void Clear() { Set({}); }
    // Empty when none was chosen.
    std::filesystem::path Get() const {
        std::lock_guard lock(mutex_);
        return folder_;
    }

  private:
    mutable std::mutex mutex_;
    std::filesystem::path folder_;
};

}  // namespace engine::io_detail
