/*
 * Checks the parsing of the safe-area text, how a safe-area override and the screen size interact,
 * and the printed form of a rectangle. Display state is static, so the test that changes it resets
 * it on entry and exit.
 */
#include "engine/device/display.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

TEST(DisplayTest, SafeAreaFlagIsReadAsFourPixelNumbers) {
    struct Case {
        const char* text;
        std::optional<ScreenRect> area;
    };
    // A fraction or a negative position is accepted; a wrong count, a space, a trailing comma, a
    // negative width or a non-finite number rejects the whole text.
    const Case cases[] = {
        {"0,0,540,960", ScreenRect{0, 0, 540, 960}},
        {"0,34.5,1080,2200", ScreenRect{0, 34.5f, 1080, 2200}},
        {"-10,0,100,100", ScreenRect{-10, 0, 100, 100}},
        {"0,0,540", std::nullopt},
        {"0,0,540,960,1", std::nullopt},
        {"0,0,540,", std::nullopt},
        {"0,0,-1,960", std::nullopt},
        {"0, 0,540,960", std::nullopt},
        {"a,b,c,d", std::nullopt},
        {"0,0,inf,960", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Display::ParseSafeArea(c.text), c.area) << c.text;
}

TEST(DisplayTest, WithoutAnOverrideTheSafeAreaIsTheWholeScreen) {
    Display::Reset();
    Display::SetSize(1080, 1920);
    EXPECT_EQ(Display::SafeArea(), (ScreenRect{0, 0, 1080, 1920}));

    Display::SetSafeArea({0, 100, 1080, 1720});
    // The override outlives a resize unchanged. Once it is cleared, the area follows the size set
    // meanwhile, 720 by 1280.
    Display::SetSize(720, 1280);
    EXPECT_EQ(Display::SafeArea(), (ScreenRect{0, 100, 1080, 1720}));

    Display::ClearSafeArea();
    EXPECT_EQ(Display::SafeArea(), (ScreenRect{0, 0, 720, 1280}));
    Display::Reset();
}

TEST(DisplayTest, RectTextShowsPositionAndSize) {
    EXPECT_EQ(ToString(ScreenRect{0, 34.5f, 1080, 2200}), "(x:0.00, y:34.50, width:1080.00, height:2200.00)");
}

}  // namespace
}  // namespace engine
