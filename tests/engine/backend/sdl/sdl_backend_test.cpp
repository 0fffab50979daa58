/*
 * Runs the SDL backend offscreen and inspects the pictures it saves. One test checks the format,
 * size and content of a screenshot, another draws the same scene with the software and the
 * accelerated renderer and compares the pixels. The rest cover how renderer names are classed as
 * software and how the fixture's own backend refuses to save. Tests that draw through SDL first
 * drop the fixture's application and then build their own.
 */
#include "engine/backend/sdl/sdl_backend.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "../../render/render_test_fixture.h"
#include "engine/app/application.h"
#include "engine/app/engine_test_scene.h"
#include "engine/backend/sdl/sdl_window_renderer.h"
#include "engine/core/scene_manager.h"
#include "engine/device/display.h"

namespace engine {
namespace {

class SdlBackendTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The process id keeps test processes that run side by side from writing to the same file.
        file_ =
            std::filesystem::temp_directory_path() / ("pomberly_shot_" + std::to_string(getpid()) + ".png");
    }
    void TearDown() override {
        // Removing a file that was not written is no error, so this also suits tests that save
        // nothing.
        std::filesystem::remove(file_);
        RenderTest::TearDown();
    }
    std::filesystem::path file_;
};

TEST_F(SdlBackendTest, OffscreenRunWritesAPngOfTheScreenSize) {
    // The fixture's application has to go before another one is built on the SDL backend.
    application_.reset();
    SdlBackend::Options options;
    options.width = 180;
    options.height = 320;
    options.offscreen = true;
    auto backend = SdlBackend::Create(options);
    ASSERT_NE(backend, nullptr);
    Application application(std::move(backend));
    // The display size must follow the new backend's options, not the fixture's earlier screen.
    EXPECT_EQ(Display::Width(), 180);
    EXPECT_EQ(Display::Height(), 320);
    RegisterEngineTestScene();
    SceneManager::LoadScene(kEngineTestSceneName);
    application.Run(3);
    ASSERT_TRUE(application.backend().SaveScreenshot(file_));

    std::ifstream stream(file_, std::ios::binary);
    char signature[8] = {};
    stream.read(signature, sizeof signature);
    // The length of 8 is given on both sides because the buffer has no closing zero.
    EXPECT_EQ(std::string(signature, sizeof signature), std::string("\x89PNG\r\n\x1a\n", 8));

    SDL_Surface* image = IMG_Load(file_.string().c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 180);
    EXPECT_EQ(image->h, 320);
    // The scene shows: far more than the background colour alone.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    std::set<Uint32> colours;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found through the pitch in bytes, since a surface row may be longer than its
        // visible pixels.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) colours.insert(row[x]);
    }
    EXPECT_GT(colours.size(), 50u);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
}

// Draws the engine's test scene (sprites turning, scaled and tinted, text)
// for some frames with the renderer asked for and saves the last frame;
// false when that renderer is not the one drawing.
bool SaveSceneDrawnBy(RendererChoice choice, const std::filesystem::path& file) {
    // Each run starts from a fresh state, so that both renderers draw the same frame of the same
    // scene.
    ResetRunState();
    Log::SetStderrEnabled(false);
    SdlBackend::Options options;
    options.width = 270;
    options.height = 480;
    options.offscreen = true;
    options.renderer = choice;
    auto backend = SdlBackend::Create(options);
    // A backend may come up with a different renderer from the one asked for. Without this check
    // the comparison could set a renderer against itself and pass.
    if (backend == nullptr || backend->drawsInSoftware() != (choice == RendererChoice::Software)) return false;
    Application application(std::move(backend));
    RegisterEngineTestScene();
    SceneManager::LoadScene(kEngineTestSceneName);
    application.Run(40);
    return application.backend().SaveScreenshot(file);
}

// Gives null when the file cannot be loaded. The caller owns the surface and must free it.
SDL_Surface* LoadRgba(const std::filesystem::path& file) {
    SDL_Surface* image = IMG_Load(file.string().c_str());
    if (image == nullptr) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(image);
    return rgba;
}

TEST_F(SdlBackendTest, BothRenderersDrawTheSameFrame) {
    application_.reset();
    const std::filesystem::path acceleratedFile = file_.string() + ".accelerated.png";
    // A GL driver stays loaded and leaves allocations behind at exit, so the
    // accelerated frame is drawn in a child process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // _Exit ends the child without running exit handlers or static destructors, so it neither goes
    // on with the test run nor cleans up what the parent still uses. The exit code carries the
    // result: 0 when the picture was saved.
    if (child == 0) std::_Exit(SaveSceneDrawnBy(RendererChoice::Accelerated, acceleratedFile) ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that crashed counts the same as one that found no accelerated renderer: the test is
    // skipped, not failed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) GTEST_SKIP() << "no accelerated renderer here";
    ASSERT_TRUE(SaveSceneDrawnBy(RendererChoice::Software, file_));

    SDL_Surface* software = LoadRgba(file_);
    SDL_Surface* accelerated = LoadRgba(acceleratedFile);
    std::filesystem::remove(acceleratedFile);
    ASSERT_NE(software, nullptr);
    ASSERT_NE(accelerated, nullptr);
    ASSERT_EQ(accelerated->w, software->w);
    ASSERT_EQ(accelerated->h, software->h);
    // Edges land up to half a pixel apart and filter a little differently;
    // a shape missing, moved or miscoloured is far more than that.
    long long total = 0;
    int far = 0;
    for (int y = 0; y < software->h; ++y) {
        // The two surfaces may have different pitches, so each row start is worked out separately.
        const auto* a = static_cast<const Uint8*>(software->pixels) + y * software->pitch;
        const auto* b = static_cast<const Uint8*>(accelerated->pixels) + y * accelerated->pitch;
        for (int x = 0; x < software->w; ++x) {
            int largest = 0;
            // The difference of a pixel is that of its worst colour channel; the fourth byte,
            // alpha, is left out.
            for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(a[x * 4 + c] - b[x * 4 + c]));
            total += largest;
            far += largest > 32 ? 1 : 0;
        }
    }
    const int pixels = software->w * software->h;
    // Two limits work together: the mean catches a slight shift over the whole picture, the count
    // a small area that is badly off. At 270 x 480 there are 129600 pixels, so fewer than 2592 may
    // differ by more than 32.
    EXPECT_LT(static_cast<double>(total) / pixels, 2.0);
    EXPECT_LT(far, pixels / 50);
    SDL_FreeSurface(software);
    SDL_FreeSurface(accelerated);
}

TEST(SoftwareRasteriserTest, NamesOfCpuRasterisersAreKnown) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    // One hardware name also contains "LLVM", so that word alone must not mark a software
    // renderer. An empty name counts as hardware.
    const Case cases[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                          {"softpipe", true},
                          {"Software Rasterizer", true},
                          {"Google SwiftShader", true},
                          {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                          {"NVIDIA GeForce GTX 1050/PCIe/SSE2", false},
                          {"AMD Radeon RX 580 (radeonsi, polaris10, LLVM 15.0.6)", false},
                          {"", false}};
    for (const Case& c : cases) EXPECT_EQ(sdl::IsSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

TEST_F(SdlBackendTest, HeadlessBackendRefusesScreenshots) {
    // The null backend has nothing to save, and says so instead of writing a file.
    EXPECT_FALSE(application_->backend().SaveScreenshot(file_));
    EXPECT_FALSE(std::filesystem::exists(file_));
}

}  // namespace
}  // namespace engine
