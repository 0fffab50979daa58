#include "engine/backend/sdl/sdl_backend.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "../../render/render_test_fixture.h"
#include "engine/app/application.h"
#include "engine/app/engine_test_scene.h"
#include "engine/core/scene_manager.h"
#include "engine/device/display.h"

namespace engine {
namespace {

class SdlBackendTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        file_ =
            std::filesystem::temp_directory_path() / ("pomberly_shot_" + std::to_string(getpid()) + ".png");
    }
    void TearDown() override {
        std::filesystem::remove(file_);
        RenderTest::TearDown();
    }
    std::filesystem::path file_;
};

TEST_F(SdlBackendTest, OffscreenRunWritesAPngOfTheScreenSize) {
    application_.reset();
    SdlBackend::Options options;
    options.width = 180;
    options.height = 320;
    options.offscreen = true;
    auto backend = SdlBackend::Create(options);
    ASSERT_NE(backend, nullptr);
    Application application(std::move(backend));
    EXPECT_EQ(Display::Width(), 180);
    EXPECT_EQ(Display::Height(), 320);
    RegisterEngineTestScene();
    SceneManager::LoadScene(kEngineTestSceneName);
    application.Run(3);
    ASSERT_TRUE(application.backend().SaveScreenshot(file_));

    std::ifstream stream(file_, std::ios::binary);
    char signature[8] = {};
    stream.read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature, sizeof signature), std::string("\x89PNG\r\n\x1a\n", 8));

    SDL_Surface* image = IMG_Load(file_.string().c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 180);
    EXPECT_EQ(image->h, 320);
    // The scene shows: far more than the background colour alone.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    std::set<Uint32> colours;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) colours.insert(row[x]);
    }
    EXPECT_GT(colours.size(), 50u);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
}

TEST_F(SdlBackendTest, HeadlessBackendRefusesScreenshots) {
    // The null backend has nothing to save, and says so instead of writing a file.
    EXPECT_FALSE(application_->backend().SaveScreenshot(file_));
    EXPECT_FALSE(std::filesystem::exists(file_));
}

}  // namespace
}  // namespace engine
