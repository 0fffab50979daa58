/*
 * Checks how Resources turns a name into an asset's text and how it picks the assets folder.
 * LoadText tries the bare name and then known extensions inside the folder, and gives nullopt for
 * a missing asset as well as for a name that is a path to elsewhere. The second test calls
 * AssetsFolderBeside directly with different program folders.
 */
#include "engine/io/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "build_settings.h"
#include "engine/testing/temp_data_folder.h"

namespace engine {
namespace {

TEST(Resources, LoadTextFindsNamesWithTheirExtensionsAndRejectsPaths) {
    testing::TempDataFolder root;
    root.WriteRaw("assets/plain", "plain");
    root.WriteRaw("assets/both", "bare wins");
    root.WriteRaw("assets/both.json", "json loses");
    root.WriteRaw("assets/levels/one.json", "{\"level\":1}");
    root.WriteRaw("assets/notes.txt", "notes");
    root.WriteRaw("secret.txt", "outside");
    // A folder that bears a candidate's name must not end the search, so "folder" is still found
    // as folder.txt.
    std::filesystem::create_directories(root.PathOf("assets/folder.json"));
    root.WriteRaw("assets/folder.txt", "beside a folder");
    Resources::SetAssetsFolder(root.PathOf("assets"));

    struct Case {
        std::string name;
        std::optional<std::string> expected;
    };
    // secret.txt really exists one level above the assets, and adding .txt to ../secret would
    // reach it. A nullopt there comes from refusing the name. The second such row starts inside
    // levels and climbs out later, so looking at the start of a name is not enough.
    const Case cases[] = {
        {"plain", "plain"},
        {"both", "bare wins"},
        {"levels/one", "{\"level\":1}"},
        {"notes", "notes"},
        {"folder", "beside a folder"},
        {"missing", std::nullopt},
        {"../secret", std::nullopt},
        {"levels/../../secret", std::nullopt},
        {(root.path() / "secret.txt").string(), std::nullopt},
        {"levels\\one", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Resources::LoadText(c.name), c.expected);
    }
    // The folder is shared by the whole process, so later tests need the default back.
    Resources::ResetAssetsFolder();
}

// An installed program reads the assets installed beside it, wherever its
// prefix was moved; a program without them (the build tree) reads the build's.
TEST(Resources, AssetsBesideTheProgramWinOverTheBuildsFolder) {
    testing::TempDataFolder root;
    const std::filesystem::path installed = root.path() / "prefix" / "bin";
    std::filesystem::create_directories(installed);
    std::filesystem::create_directories(installed / BuildSettings::kAssetsBesideProgram);
    // This folder exists but has no assets beside it, which leads to the build's folder.
    std::filesystem::create_directories(root.path() / "build");

    // The result is expected in normal form, without "." or ".." steps, so the expected path is
    // normalised as well.
    EXPECT_EQ(Resources::AssetsFolderBeside(installed),
              (installed / BuildSettings::kAssetsBesideProgram).lexically_normal());
    EXPECT_EQ(Resources::AssetsFolderBeside(root.path() / "build"), BuildSettings::kAssetsDir);
    // An empty program folder also falls back to the build's assets.
    EXPECT_EQ(Resources::AssetsFolderBeside({}), BuildSettings::kAssetsDir);
}

}  // namespace
}  // namespace engine
