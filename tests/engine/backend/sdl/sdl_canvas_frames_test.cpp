// Frames drawn one after another onto a target that keeps its pixels: only
// what changed is drawn again, and the result must be the frame a full draw
// gives.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/backend/sdl/sdl_canvas.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 200;

// A software renderer on a plain surface, which keeps its pixels between frames.
struct Target {
    Target() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        canvas = std::make_unique<sdl::SdlCanvas>(renderer);
    }
    ~Target() {
        canvas.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    bool Draw(const DrawList& list, bool keepsLastFrame) {
        const bool drew = canvas->Draw(list, keepsLastFrame);
        SDL_RenderPresent(renderer);
        return drew;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<sdl::SdlCanvas> canvas;
};

// The largest difference of any channel at any pixel.
int LargestDifference(const SDL_Surface& a, const SDL_Surface& b) {
    int largest = 0;
    for (int y = 0; y < kHeight; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* rowB = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        for (int x = 0; x < kWidth * 4; ++x) largest = std::max(largest, std::abs(rowA[x] - rowB[x]));
    }
    return largest;
}

Quad Turned(Vec2 centre, float side, float degrees) {
    const float radians = degrees * 3.14159265f / 180.0f;
    const Vec2 u{std::cos(radians) * side / 2, std::sin(radians) * side / 2};
    const Vec2 v{-u.y, u.x};
    return {{Vec2{centre.x - u.x - v.x, centre.y - u.y - v.y}, Vec2{centre.x + u.x - v.x, centre.y + u.y - v.y},
             Vec2{centre.x + u.x + v.x, centre.y + u.y + v.y}, Vec2{centre.x - u.x + v.x, centre.y - u.y + v.y}}};
}

// A scene of frame f: a scaled backdrop, a ring of sprites turning about a
// centre (a board), a fading square sliding along the bottom and a caption.
DrawList Frame(int f, const std::string& caption) {
    DrawList list;
    list.SetBackground(Color{0.1f, 0.2f, 0.3f, 1});
    list.Add({ImageDraw{"engine_demo_square", Quad::FromRect({5, 5, 150, 190}), Color{0.6f, 0.7f, 0.9f, 1}, {}, false},
              0, 0, {}});
    const float board = static_cast<float>(f) * 7.0f;
    for (int i = 0; i < 8; ++i) {
        const float around = board + static_cast<float>(i) * 45.0f;
        const float radians = around * 3.14159265f / 180.0f;
        const Vec2 at{80 + std::cos(radians) * 40, 120 + std::sin(radians) * 40};
        list.Add({ImageDraw{"engine_demo_bubble", Turned(at, 26, around), Color::White(), {}, false}, 0, 1, {}});
    }
    list.Add({ImageDraw{"", Quad::FromRect({static_cast<float>(10 + 9 * f), 20, 24, 24}),
                        Color{1, 0.4f, 0.2f, 0.5f + 0.04f * static_cast<float>(f)}, {}, false},
              0, 2, {}});
    list.Add({TextDraw{caption, FontFace::Bold, 18, Color::White(), Vec2{10, 60}, false},
              0, 3, {}});
    list.Sort();
    return list;
}

DrawList Frame(int f) {
    return Frame(f, "Score " + std::to_string(f / 4));
}

class SdlCanvasFramesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetRunState();
        Log::SetStderrEnabled(false);
    }
    void TearDown() override { ResetRunState(); }
};

TEST_F(SdlCanvasFramesTest, DrawingOnlyTheChangesGivesTheFullFrame) {
    Target kept;
    Target full;
    for (int f = 0; f < 12; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const DrawList list = Frame(f);
        EXPECT_TRUE(kept.Draw(list, true));
        full.Draw(list, false);
        EXPECT_LE(LargestDifference(*kept.surface, *full.surface), 2);
    }
}

TEST_F(SdlCanvasFramesTest, AnUnchangedFrameDrawsNothingAndASmallChangeLittle) {
    Target kept;
    kept.Draw(Frame(0), true);
    EXPECT_FALSE(kept.Draw(Frame(0), true));
    EXPECT_TRUE(kept.canvas->lastDamage().empty());

    // Only the caption changes.
    kept.Draw(Frame(3), true);
    const DrawList captionOnly = Frame(3, "Score 9");
    EXPECT_TRUE(kept.Draw(captionOnly, true));
    ASSERT_EQ(kept.canvas->lastDamage().rects().size(), 1u);
    const SDL_Rect damaged = kept.canvas->lastDamage().rects().front();
    EXPECT_LT(damaged.w * damaged.h, kWidth * kHeight / 8);

    // A target that lost its pixels is drawn whole.
    EXPECT_TRUE(kept.Draw(captionOnly, false));
    const SDL_Rect whole = kept.canvas->lastDamage().rects().front();
    EXPECT_EQ(whole.w * whole.h, kWidth * kHeight);
}

TEST(FrameDamageTest, TouchingRectanglesJoinAndManyBecomeOne) {
    sdl::FrameDamage damage;
    damage.Add({0, 0, 10, 10});
    damage.Add({10, 0, 10, 10});  // side by side: joined
    damage.Add({100, 100, 5, 5});
    damage.Add({0, 0, 0, 7});  // empty: ignored
    ASSERT_EQ(damage.rects().size(), 2u);
    EXPECT_EQ(damage.rects()[0].w, 20);

    // A rectangle that bridges two joins all three.
    damage.Add({15, 5, 90, 96});
    ASSERT_EQ(damage.rects().size(), 1u);
    EXPECT_EQ(damage.rects()[0].w, 105);

    sdl::FrameDamage scattered;
    for (int i = 0; i <= sdl::FrameDamage::kMostRectangles; ++i) scattered.Add({i * 20, i * 20, 5, 5});
    ASSERT_EQ(scattered.rects().size(), 1u);
    EXPECT_EQ(scattered.rects()[0].w, sdl::FrameDamage::kMostRectangles * 20 + 5);
}

}  // namespace
}  // namespace engine
