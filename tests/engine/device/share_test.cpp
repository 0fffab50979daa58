/*
 * Checks that sharing copies a file from the cache folder to the shared data folder and reports
 * the outcome through a callback. The fixture points both folders at temporary places and records
 * the callback's arguments, which the tests read straight after the call.
 */
#include "engine/device/share.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/device/screen_capture.h"
#include "engine/io/storage.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/scoped_env.h"
#include "engine/testing/temp_data_folder.h"

namespace engine {
namespace {

class ShareTest : public ::testing::Test {
  protected:
    void ShareAndRecord(std::string_view name) {
        Share::ShareFile(name, [this](ShareResult r, const std::string& t) {
            ++calls;
            result = r;
            target = t;
        });
    }

    // Declared before cacheHome, whose initializer asks for the data folder; in the reverse order
    // it would read the folder before this member is in place.
    testing::TempDataFolder folder;
    // A cache folder of the test's own, inside its temporary data folder.
    ScopedEnv cacheHome{"XDG_CACHE_HOME", (Storage::DataFolder() / "cache").string()};
    int calls = 0;
    ShareResult result = ShareResult::Unknown;
    std::string target;
};

TEST_F(ShareTest, AFileIsCopiedByteForByteIntoTheSharedFolder) {
    // The length is given because the text holds zero bytes; without it the string would end after
    // 8 of the 16.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // Where the screen capture writes it.
    std::filesystem::create_directories(ScreenCapture::CacheFolder());
    std::ofstream(ScreenCapture::CacheFolder() / "victoryScreenshot.png", std::ios::binary) << png;

    ShareAndRecord("victoryScreenshot.png");

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, ShareResult::Shared);
    EXPECT_EQ(target, Share::kDesktopTarget);
    EXPECT_EQ(Storage::ReadText("shared/victoryScreenshot.png"), png);
}

TEST_F(ShareTest, MissingFilesAndPathsAreNotShared) {
    testing::LogCapture log;
    for (const char* name : {"missing.png", "../data.json", "shared/x.png", ""}) {
        // Reset for each name, so a count of 1 proves the callback ran this time and the result is
        // not left over from the name before.
        calls = 0;
        ShareAndRecord(name);
        EXPECT_EQ(calls, 1) << name;
        EXPECT_EQ(result, ShareResult::NotShared) << name;
        EXPECT_EQ(target, "") << name;
    }
    EXPECT_TRUE(Storage::List("shared").empty());
    EXPECT_GE(log.Messages(LogLevel::Error).size(), 4u);
}

}  // namespace
}  // namespace engine
