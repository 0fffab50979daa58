/*
 * Writes small SVG files into a temporary assets folder and checks the size SpriteLibrary reports
 * for each. The fixture points Resources at that folder, so a sprite written as sprites/name.svg
 * is then asked for by its bare name.
 */
#include "engine/render/sprite_library.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/io/resources.h"

namespace engine {
namespace {

class SpriteLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetRunState();
        Log::SetStderrEnabled(false);
        // The process id keeps test programs running side by side out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("pomberly_sprites_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "sprites");
        Resources::SetAssetsFolder(folder_);
    }
    void TearDown() override {
        Resources::ResetAssetsFolder();
        std::filesystem::remove_all(folder_);
        ResetRunState();
    }
    void Write(const std::string& name, const std::string& svg) {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the library reads it.
        std::ofstream(folder_ / "sprites" / (name + ".svg")) << svg;
    }
    std::filesystem::path folder_;
};

TEST_F(SpriteLibraryTest, ASpritesSizeIsTheOneItsFileGives) {
    struct Case {
        const char* name;
        const char* svg;
        float width;
        float height;
    };
    // A stated size wins over the view box: 176 by 64, not 88 by 32. A height of 30.5px is
    // expected as 31, and without a stated size the view box gives it.
    const Case cases[] = {
        {"stated", R"(<svg xmlns="http://www.w3.org/2000/svg" width="176" height="64" viewBox="0 0 88 32"><rect width="88" height="32"/></svg>)", 176, 64},
        {"in_px", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40px" height="30.5px"><rect width="40" height="30"/></svg>)", 40, 31},
        {"view_box_only", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 50 20"><rect width="50" height="20"/></svg>)", 50, 20},
    };
    for (const Case& c : cases) {
        Write(c.name, c.svg);
        const SpriteInfo& info = SpriteLibrary::Get(c.name);
        EXPECT_FALSE(info.missing) << c.name;
        EXPECT_FLOAT_EQ(info.pixelWidth, c.width) << c.name;
        EXPECT_FLOAT_EQ(info.pixelHeight, c.height) << c.name;
    }
}

}  // namespace
}  // namespace engine
