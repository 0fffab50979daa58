#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Text assets by name. "levels/catalogue" is looked up as
// assets/levels/catalogue, then with ".json", then with ".txt". Names are
// relative paths of plain components; absolute paths, "..", hidden names and
// backslashes are rejected and logged.
class Resources {
  public:
    // The longest asset read: the shipped ones are a fraction of it.
    static constexpr std::size_t kMaxAssetBytes = std::size_t{64} << 20;

    static std::optional<std::string> LoadText(std::string_view name);

    // The assets folder: the one chosen (the program's, tests'), else the build's.
    static std::filesystem::path AssetsFolder();
    // Where an installed program keeps its assets: the folder the build names
    // relative to the program's own folder, when it is there; else the
    // folder the build was configured with (a run from the build tree).
    static std::filesystem::path AssetsFolderBeside(const std::filesystem::path& programFolder);
    static void SetAssetsFolder(const std::filesystem::path& folder);
    static void ResetAssetsFolder();
};

}  // namespace engine
