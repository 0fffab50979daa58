#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::testing {

// A fresh, unique data folder for one test: Storage points at it (and Prefs
// forgets what it held) while this object lives; removed afterwards, also
// when the test left parts of it read-only.
class TempDataFolder {
  public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path PathOf(std::string_view name) const { return path_ / std::string(name); }

    // Raw access that bypasses Storage, to set up and inspect files.
    void WriteRaw(std::string_view name, std::string_view text) const;
    std::string ReadRaw(std::string_view name) const;

  private:
    std::filesystem::path path_;
};

}  // namespace engine::testing
