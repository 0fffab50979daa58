#include "engine/device/screen_capture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/backend/null/null_backend.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/render/draw_list.h"
#include "engine/testing/scoped_env.h"

namespace engine {
namespace {

constexpr int kWidth = 100;
constexpr int kHeight = 80;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kGreen{0, 255, 0};

DrawCommand Solid(ScreenRect rect, Color color) {
    return {ImageDraw{"", Quad::FromRect(rect), color, {}, false}, 0, 0, {}};
}

// A screen of known colours: green, its left half red, its top right quarter blue.
DrawList KnownFrame() {
    DrawList list;
    list.SetBackground({0, 1, 0, 1});
    list.Add(Solid({0, 0, kWidth / 2.0f, kHeight}, {1, 0, 0, 1}));
    list.Add(Solid({kWidth / 2.0f, kHeight / 2.0f, kWidth / 2.0f, kHeight / 2.0f}, {0, 0, 1, 1}));
    return list;
}

class ScreenCaptureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetRunState();
        Log::SetStderrEnabled(false);
        folder_ = std::filesystem::temp_directory_path() / ("pomberly_capture_" + std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override {
        application_.reset();
        std::filesystem::remove_all(folder_);
        ResetRunState();
    }

    void Open(bool offscreen) {
        SdlBackend::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.offscreen = offscreen;
        auto backend = SdlBackend::Create(options);
        ASSERT_NE(backend, nullptr);
        application_ = std::make_unique<Application>(std::move(backend));
    }

    // Pixel at (column, row) of a PNG, rows from the top as the file keeps them.
    static Rgb PixelOf(SDL_Surface* image, int column, int row) {
        const auto* pixel = static_cast<const Uint8*>(image->pixels) + row * image->pitch + column * 4;
        return {pixel[0], pixel[1], pixel[2]};
    }

    std::filesystem::path folder_;
    std::unique_ptr<Application> application_;
};

TEST_F(ScreenCaptureTest, RegionOfTheLastFrameIsSavedTheRightWayUp) {
    // Captures must work from a shown window too, whose own buffer is gone
    // after presenting; the offscreen video driver stands in for a display,
    // and the software renderer for a graphics driver (whose libraries would
    // leave allocations behind that the leak checker reports).
    for (const bool offscreen : {true, false}) {
        SCOPED_TRACE(offscreen ? "offscreen" : "window");
        ScopedEnv videoDriver("SDL_VIDEODRIVER", "offscreen");
        ScopedEnv renderDriver("SDL_RENDER_DRIVER", "software");
        ASSERT_NO_FATAL_FAILURE(Open(offscreen));
        application_->backend().Present(KnownFrame());

        // 20 x 20 across the colours' meeting point (50, 40), off centre so a
        // mirrored read shows, in a folder yet to be made.
        const std::filesystem::path file = folder_ / "cache" / "victoryScreenshot.png";
        ASSERT_TRUE(ScreenCapture::CaptureRegion({45, 35, 20, 20}, file));

        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->w, 20);
        EXPECT_EQ(image->h, 20);
        // Columns 0-4 lie in the red half; right of them rows 0-14 (screen
        // y 54 down to 40) are the blue quarter, rows 15-19 the green background.
        EXPECT_EQ(PixelOf(image, 0, 0), kRed);
        EXPECT_EQ(PixelOf(image, 4, 19), kRed);
        EXPECT_EQ(PixelOf(image, 5, 0), kBlue);
        EXPECT_EQ(PixelOf(image, 19, 14), kBlue);
        EXPECT_EQ(PixelOf(image, 5, 15), kGreen);
        EXPECT_EQ(PixelOf(image, 19, 19), kGreen);
        SDL_FreeSurface(image);
        application_.reset();
        std::filesystem::remove_all(folder_);
    }
}

TEST_F(ScreenCaptureTest, RegionsOffTheFrameAreRefusedAndWriteNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        ScreenRect region;
    };
    const std::vector<Case> cases = {
        {"past the right edge", {90, 10, 20, 20}},
        {"past the top", {10, 70, 20, 20}},
        {"left of the screen", {-1, 0, 20, 20}},
        {"below the screen", {0, -5, 20, 20}},
        {"no width", {10, 10, 0, 20}},
        {"negative height", {10, 10, 20, -20}},
        {"not a number", {nan, 10, 20, 20}},
        {"beyond any screen", {10, 10, 1e30f, 20}},
    };
    ASSERT_NO_FATAL_FAILURE(Open(true));
    application_->backend().Present(KnownFrame());
    const std::filesystem::path file = folder_ / "shot.png";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ScreenCapture::CaptureRegion(c.region, file));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // The whole screen is the largest region there is.
    EXPECT_TRUE(ScreenCapture::CaptureRegion({0, 0, kWidth, kHeight}, file));
}

TEST_F(ScreenCaptureTest, NothingIsCapturedWithoutAFrameToReadFrom) {
    const std::filesystem::path file = folder_ / "shot.png";
    EXPECT_FALSE(ScreenCapture::CaptureRegion({0, 0, 10, 10}, file)) << "no application";

    ASSERT_NO_FATAL_FAILURE(Open(true));
    EXPECT_FALSE(ScreenCapture::CaptureRegion({0, 0, 10, 10}, file)) << "no frame presented yet";
    application_.reset();

    application_ = std::make_unique<Application>(std::make_unique<NullBackend>(kWidth, kHeight, 60));
    application_->StepFrame(1.0f / 60.0f);
    EXPECT_FALSE(ScreenCapture::CaptureRegion({0, 0, 10, 10}, file)) << "headless backend";
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(ScreenCaptureCacheFolderTest, FollowsTheEnvironmentLikeOtherUserFolders) {
    struct Case {
        const char* what;
        std::optional<std::string> cacheHome;
        std::filesystem::path expected;
    };
    const std::vector<Case> cases = {
        {"absolute cache home", "/var/tmp/cache", "/var/tmp/cache/pomberly"},
        {"relative cache home is ignored", "relative/cache", "/home/tester/.cache/pomberly"},
        {"no cache home", std::nullopt, "/home/tester/.cache/pomberly"},
    };
    ScopedEnv home("HOME", "/home/tester");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedEnv cacheHome("XDG_CACHE_HOME", c.cacheHome);
        EXPECT_EQ(ScreenCapture::CacheFolder(), c.expected);
    }
}

}  // namespace
}  // namespace engine
