/*
 * Draws short lists of shapes, sprites and text into a 100 by 100 surface in memory and compares
 * chosen pixels with the colours expected there. The fixture builds surface, renderer and canvas
 * anew for each test. A test fills a DrawList, passes it to Draw, which sorts and presents it, and
 * only then reads the surface back through At. Lists and At both count from the bottom left, so a
 * probe can be read straight off the rectangles.
 */
#include "engine/backend/sdl/sdl_canvas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/render/sprite_library.h"
#include "engine/testing/log_capture.h"

namespace engine {
namespace {

constexpr int kSide = 100;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// Draws into a plain surface through the software renderer: no window needed.
class SdlCanvasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetRunState();
        // RGBA32 names the byte order in memory, red first on any machine, and At relies on this
        // when it takes bytes 0, 1 and 2.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
        canvas_ = std::make_unique<sdl::SdlCanvas>(renderer_);
    }
    void TearDown() override {
        // Released in the reverse order of SetUp: the canvas was made from the renderer, and the
        // renderer draws into the surface, so each must go before what it uses.
        canvas_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        ResetRunState();
    }

    void Draw(DrawList& list) {
        // Sorting here lets a test add its commands in any order.
        list.Sort();
        canvas_->Draw(list);
        // SDL may hold drawing commands back in a queue; presenting carries them out, so the
        // surface is complete before At reads it.
        SDL_RenderPresent(renderer_);
    }

    // x, y in screen pixels from the bottom left.
    Rgb At(int x, int y) const {
        // The surface stores its top row first, so y is turned over: At(10, 10) reads row 89. Rows
        // are pitch bytes apart, which may be more than 4 * kSide. Nothing checks the range: x and
        // y must lie in 0 to 99.
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + (kSide - 1 - y) * surface_->pitch;
        const Uint8* pixel = row + x * 4;
        return {pixel[0], pixel[1], pixel[2]};
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<sdl::SdlCanvas> canvas_;
};

bool Near(Rgb a, Rgb b) {
    // Blending and rounding may shift a channel slightly: 252 passes for 255, 251 does not.
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

// A one-coloured rectangle in screen pixels; cases that need a clip or a radial fill set it on the
// returned command.
DrawCommand Solid(ScreenRect rect, Color color, int order = 0) {
    return {ImageDraw{"", Quad::FromRect(rect), color, {}, false}, 0, order, {}};
}

struct Probe {
    int x;
    int y;
    Rgb expected;
};

// The builders hold the test's colours by reference, so the table must not outlive them.
struct ShapeCase {
    const char* what;
    std::function<void(DrawList&)> build;
    std::vector<Probe> probes;
};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

TEST_F(SdlCanvasTest, ShapesLandWhereTheListSays) {
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    const std::vector<ShapeCase> cases = {
        {"higher order on top whatever the submission order",
         [&](DrawList& list) {
             list.Add(Solid({20, 20, 60, 60}, blue, 2));
             // Blue covers 20 to 80 and red 0 to 60 on both axes. The probe at (40, 40) lies in
             // both and must be blue, though red was added last.
             list.Add(Solid({0, 0, 60, 60}, red, 1));
         },
         {{40, 40, kBlue}, {10, 10, kRed}, {90, 90, kBlack}}},
        {"clip keeps pixels outside untouched",
         [&](DrawList& list) {
             DrawCommand command = Solid({0, 0, 100, 100}, red);
             command.clip = ScreenRect{0, 0, 50, 100};
             list.Add(command);
         },
         {{25, 50, kRed}, {75, 50, kBlack}}},
        {"a quarter radial fill from the bottom, clockwise, covers the bottom left",
         [&](DrawList& list) {
             DrawCommand command = Solid({0, 0, 100, 100}, red);
             // A quarter is 90 degrees: clockwise from six o'clock the sweep ends at nine, which
             // is the bottom left.
             std::get<ImageDraw>(command.shape).radialFill = RadialFill{0.25f, FillOrigin::Bottom, true};
             list.Add(command);
         },
         {{25, 25, kRed}, {75, 25, kBlack}, {25, 75, kBlack}, {75, 75, kBlack}}},
        {"three quarters counter-clockwise from the top leave the top right empty",
         [&](DrawList& list) {
             DrawCommand command = Solid({0, 0, 100, 100}, red);
             // 270 degrees counter-clockwise from twelve pass nine and six and end at three, so
             // only the part between twelve and three stays empty.
             std::get<ImageDraw>(command.shape).radialFill = RadialFill{0.75f, FillOrigin::Top, false};
             list.Add(command);
         },
         {{25, 75, kRed}, {25, 25, kRed}, {75, 25, kRed}, {75, 75, kBlack}}},
        {"a turned quad draws turned",
         [&](DrawList& list) {
             // A diamond around (50, 50): its corners' neighbourhood stays empty.
             list.Add(
                 {ImageDraw{
                      "", Quad{{Vec2{50, 10}, Vec2{90, 50}, Vec2{50, 90}, Vec2{10, 50}}}, red, {}, false},
                  0,
                  0,
                  {}});
         },
         {{50, 50, kRed}, {15, 15, kBlack}, {85, 85, kBlack}}},
    };
    for (const ShapeCase& shape : cases) {
        SCOPED_TRACE(shape.what);
        // The cases share one canvas, so a black probe also shows that the previous case was
        // cleared: (75, 50) was blue in the first case and must be black in the second.
        DrawList list;
        shape.build(list);
        Draw(list);
        for (const Probe& probe : shape.probes) {
            const Rgb seen = At(probe.x, probe.y);
            EXPECT_TRUE(Near(seen, probe.expected))
                << "at " << probe.x << "," << probe.y << ": " << seen.r << "," << seen.g << "," << seen.b;
        }
    }
}

TEST_F(SdlCanvasTest, MissingSpriteIsMagentaAndLoggedOnce) {
    testing::LogCapture log;
    DrawList list;
    list.SetCamera(CameraView{{0, 0}, 0.5f, kSide, kSide});
    list.Add({SpriteDraw{"no_such_sprite",
                         Quad{{Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}},
                         Color::White(), false, false},
              0,
              0,
              {}});
    list.Add(
        {ImageDraw{"no_such_sprite", Quad::FromRect({0, 0, 10, 10}), Color::White(), {}, false}, 0, 1, {}});
    Draw(list);
    // Two commands name the sprite and both are drawn twice, yet the log may mention it once only.
    // The capture starts before the first draw, so that mention cannot be missed.
    Draw(list);

    EXPECT_TRUE(Near(At(50, 50), Rgb{255, 0, 255}));
    EXPECT_TRUE(Near(At(5, 5), Rgb{255, 0, 255}));
    const auto mentions = std::count_if(log.entries().begin(), log.entries().end(), [](const auto& entry) {
        return entry.text.find("no_such_sprite") != std::string::npos;
    });
    EXPECT_EQ(mentions, 1);
    EXPECT_TRUE(SpriteLibrary::Get("no_such_sprite").missing);
}

TEST_F(SdlCanvasTest, SpritesAreTintedAndGreyscaleDropsTheHue) {
    DrawList list;
    // The demo circle is white: tinted blue it shows blue at its centre.
    list.SetCamera(CameraView{{0, 0}, 1.0f, kSide, kSide});
    // The view is two world units wide with the origin in the middle, so this quad fills the lower
    // left quarter and its centre falls on pixel (25, 25).
    list.Add({SpriteDraw{"engine_demo_circle", Quad{{Vec2{-1, -1}, Vec2{0, -1}, Vec2{0, 0}, Vec2{-1, 0}}},
                         Color{0, 0, 1, 1}, false, false},
              0,
              0,
              {}});
    // The demo bubble is orange; in greyscale its channels agree.
    list.Add({ImageDraw{"engine_demo_bubble", Quad::FromRect({50, 50, 50, 50}), Color::White(), {}, true},
              0,
              0,
              {}});
    Draw(list);

    EXPECT_TRUE(Near(At(25, 25), kBlue));
    const Rgb grey = At(80, 70);
    // An undrawn black pixel has equal channels too; this lower limit makes sure the bubble was
    // really drawn.
    EXPECT_GT(grey.r, 40);
    EXPECT_NEAR(grey.r, grey.g, 2);
    EXPECT_NEAR(grey.g, grey.b, 2);
}

TEST_F(SdlCanvasTest, WorldSpritesNeedACamera) {
    DrawList list;
    list.Add({SpriteDraw{"engine_demo_circle", Quad{{Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}},
                         Color::White(), false, false},
              0,
              0,
              {}});
    Draw(list);
    // The circle is white and its quad is centred on the origin, so black here means it was left
    // out. Images placed in screen pixels need no camera, as the shape cases show.
    EXPECT_TRUE(Near(At(50, 50), kBlack));
}

TEST_F(SdlCanvasTest, TextSitsOnItsBaselineAndUnderlineBelowIt) {
    DrawList list;
    list.Add({TextDraw{"Hi", FontFace::Bold, 40, Color::White(), Vec2{10, 40}, true}, 0, 0, {}});
    Draw(list);

    // Counts the bright pixels in rows bottom up to, but not including, top. The text is white on
    // black, so the red channel is enough.
    const auto litIn = [&](int bottom, int top) {
        int lit = 0;
        for (int y = bottom; y < top; ++y) {
            for (int x = 0; x < kSide; ++x) lit += At(x, y).r > 128 ? 1 : 0;
        }
        return lit;
    };
    const FontMetrics metrics = FontLibrary::Metrics(FontFace::Bold, 40);
    // Letters fill the band above the baseline, nothing shows above the ascent.
    EXPECT_GT(litIn(41, 40 + static_cast<int>(metrics.ascent)), 100);
    // The cast cuts off the fraction of the ascent; two spare rows keep that and soft glyph edges
    // out of the count.
    EXPECT_EQ(litIn(40 + static_cast<int>(metrics.ascent) + 2, kSide), 0);
    // "Hi" has no descender: only the underline lights the band below the baseline.
    EXPECT_GT(litIn(40 - 8, 40 - 1), 20);
}

}  // namespace
}  // namespace engine
