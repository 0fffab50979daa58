#include "engine/io/resources.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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
    std::filesystem::create_directories(root.PathOf("assets/folder.json"));
    root.WriteRaw("assets/folder.txt", "beside a folder");
    Resources::SetAssetsFolder(root.PathOf("assets"));

    struct Case {
        std::string name;
        std::optional<std::string> expected;
    };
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
    Resources::ResetAssetsFolder();
}

}  // namespace
}  // namespace engine
