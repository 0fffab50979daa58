#include <gtest/gtest.h>

#include <array>

#include "engine/core/scene_manager.h"
#include "engine/ui/layout_rebuilder.h"
#include "ui_fixture.h"

namespace engine {
namespace {

constexpr float kPixelTolerance = 0.01f;

struct ScreenCase {
    const char* name;
    RenderMode mode;
    int width;
    int height;
    float match;
    float scale;  // screen pixels per canvas unit
    // A bar stretched along the bottom, 50 units in from the sides and the bottom, 200 high.
    Vec2 barBottomLeft;
    Vec2 barTopRight;
    // A 300 x 100 badge pinned 20 units from the right and 40 from the top.
    Vec2 badgeBottomLeft;
    Vec2 badgeTopRight;
};

class CanvasGeometryTest : public UITest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    Vec2 OnScreen(const Canvas& canvas, Vec3 world) const { return canvas.WorldToScreen(world); }
};

TEST_P(CanvasGeometryTest, AnchorsPivotAndScalerPlaceRectanglesOnTheScreen) {
    const ScreenCase& c = GetParam();
    Display::SetSize(c.width, c.height);
    Canvas* canvas = MakeCanvas(c.mode, c.match);

    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
    const Rect area = canvas->rectTransform()->rect();
    EXPECT_NEAR(area.width, c.width / c.scale, kPixelTolerance);
    EXPECT_NEAR(area.height, c.height / c.scale, kPixelTolerance);

    RectTransform* bar = MakeRect("Bar", canvas, {0, 0}, {1, 0}, {0.5f, 0}, {-100, 200}, {0, 50});
    EXPECT_NEAR(bar->rect().width, area.width - 100, kPixelTolerance);
    EXPECT_FLOAT_EQ(bar->rect().height, 200);
    const std::array<Vec3, 4> barCorners = bar->GetWorldCorners();
    const Vec2 barLow = OnScreen(*canvas, barCorners[0]);
    const Vec2 barHigh = OnScreen(*canvas, barCorners[2]);
    EXPECT_NEAR(barLow.x, c.barBottomLeft.x, kPixelTolerance);
    EXPECT_NEAR(barLow.y, c.barBottomLeft.y, kPixelTolerance);
    EXPECT_NEAR(barHigh.x, c.barTopRight.x, kPixelTolerance);
    EXPECT_NEAR(barHigh.y, c.barTopRight.y, kPixelTolerance);

    RectTransform* badge = MakeRect("Badge", canvas, {1, 1}, {1, 1}, {1, 1}, {300, 100}, {-20, -40});
    const std::array<Vec3, 4> badgeCorners = badge->GetWorldCorners();
    const Vec2 badgeLow = OnScreen(*canvas, badgeCorners[0]);
    const Vec2 badgeHigh = OnScreen(*canvas, badgeCorners[2]);
    EXPECT_NEAR(badgeLow.x, c.badgeBottomLeft.x, kPixelTolerance);
    EXPECT_NEAR(badgeLow.y, c.badgeBottomLeft.y, kPixelTolerance);
    EXPECT_NEAR(badgeHigh.x, c.badgeTopRight.x, kPixelTolerance);
    EXPECT_NEAR(badgeHigh.y, c.badgeTopRight.y, kPixelTolerance);
    // The pivot is the local position: corner at the parent's top right, relative to its centre.
    EXPECT_NEAR(badge->transform()->localPosition().x, area.width / 2 - 20, kPixelTolerance);
    EXPECT_NEAR(badge->transform()->localPosition().y, area.height / 2 - 40, kPixelTolerance);
}

// 540 x 960 follows the width (1536 -> 540); 768 x 1024 (3:4) blends width
// and height half and half: 2^((log2(0.5) + log2(0.5)) / 2) = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasGeometryTest,
    ::testing::Values(
        ScreenCase{"PhoneOverlay", RenderMode::ScreenSpaceOverlay, 540, 960, 0, 0.3515625f, {17.578125f, 17.578125f},
                   {522.421875f, 87.890625f}, {427.5f, 910.78125f}, {532.96875f, 945.9375f}},
        ScreenCase{"TabletOverlay", RenderMode::ScreenSpaceOverlay, 768, 1024, 0.5f, 0.5f, {25, 25}, {743, 125},
                   {608, 954}, {758, 1004}},
        ScreenCase{"PhoneCamera", RenderMode::ScreenSpaceCamera, 540, 960, 0, 0.3515625f, {17.578125f, 17.578125f},
                   {522.421875f, 87.890625f}, {427.5f, 910.78125f}, {532.96875f, 945.9375f}},
        ScreenCase{"TabletCamera", RenderMode::ScreenSpaceCamera, 768, 1024, 0.5f, 0.5f, {25, 25}, {743, 125},
                   {608, 954}, {758, 1004}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

TEST(CanvasScalerTest, MatchBlendsWidthAndHeightInLogSpace) {
    const Vec2 reference{1536, 2048};
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactorFor({1536, 2048}, reference, 0.3f), 1);
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactorFor({768, 2048}, reference, 0), 0.5f);
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactorFor({768, 2048}, reference, 1), 1);
    EXPECT_NEAR(CanvasScaler::ScaleFactorFor({768, 2048}, reference, 0.5f), 0.70710678f, 1e-6f);
}

TEST_F(UITest, CameraCanvasSitsAtItsPlaneDistanceAndFillsTheView) {
    Canvas* canvas = MakeCanvas(RenderMode::ScreenSpaceCamera);
    EXPECT_FLOAT_EQ(canvas->transform()->position().z, -10 + 50);
    // The camera shows 10 world units of height; the canvas spans them.
    const std::array<Vec3, 4> corners = canvas->rectTransform()->GetWorldCorners();
    EXPECT_NEAR(corners[2].y - corners[0].y, 10, 1e-4f);
    // Canvases follow their camera.
    camera_->transform()->SetPosition({3, -2, -10});
    canvas->UpdatePlacement();
    EXPECT_NEAR(canvas->transform()->position().x, 3, 1e-6f);
    EXPECT_NEAR(canvas->transform()->position().y, -2, 1e-6f);
}

// A scene builder sets rectangles up before any of them wakes.
TEST_F(UITest, RectanglesSetUpInsideASceneBuildKeepTheirPlaces) {
    RectTransform* badge = nullptr;
    SceneManager::RegisterScene("Built", [&] {
        Canvas* canvas = MakeCanvas(RenderMode::ScreenSpaceCamera);
        RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        EXPECT_NEAR(panel->rect().width, 1536, kPixelTolerance);
        badge = MakeRect("Badge", panel, {1, 1}, {1, 1}, {1, 1}, {300, 100}, {-20, -40});
        // Shrinking the parent afterwards keeps the badge at its corner.
        panel->SetSizeDelta({-200, -200});
    });
    SceneManager::LoadScene("Built");
    game.Step();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->anchoredPosition(), Vec2(-20, -40));
    const Vec2 topRight = camera_->WorldToScreenPoint(badge->GetWorldCorners()[2]).xy();
    EXPECT_NEAR(topRight.x, 540 - 120 * 0.3515625f, kPixelTolerance);
    EXPECT_NEAR(topRight.y, 960 - 140 * 0.3515625f, kPixelTolerance);
}

TEST_F(UITest, OffsetsMoveOneCornerAndKeepTheOther) {
    Canvas* canvas = MakeCanvas();
    const Rect area = canvas->rectTransform()->rect();
    // A safe area inset 125 units at top and bottom.
    RectTransform* safe = MakeRect("Safe", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    safe->SetOffsetMin({0, 125});
    safe->SetOffsetMax({0, -125});
    EXPECT_EQ(safe->offsetMin(), Vec2(0, 125));
    EXPECT_EQ(safe->offsetMax(), Vec2(0, -125));
    EXPECT_EQ(safe->sizeDelta(), Vec2(0, -250));
    EXPECT_EQ(safe->anchoredPosition(), Vec2(0, 0));
    EXPECT_NEAR(safe->rect().height, area.height - 250, kPixelTolerance);

    // Growing the top inset alone moves the centre down by half of it.
    safe->SetOffsetMax({0, -225});
    EXPECT_EQ(safe->offsetMin(), Vec2(0, 125));
    EXPECT_EQ(safe->anchoredPosition(), Vec2(0, -50));
}

TEST_F(UITest, TransformMovesAreTakenIntoTheRectangleAndParentsResizeChildren) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    RectTransform* corner = MakeRect("Corner", panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {40, 40}, {-30, -30});

    // A tween moving the local position is seen as an anchored position.
    const Vec3 local = corner->transform()->localPosition();
    corner->transform()->SetLocalPosition({local.x - 100, local.y, local.z});
    EXPECT_EQ(corner->anchoredPosition(), Vec2(-130, -30));

    // The parent shrinks: the child keeps its offset from the parent's corner.
    panel->SetSizeDelta({-200, -400});
    LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->rectTransform());
    EXPECT_EQ(corner->anchoredPosition(), Vec2(-130, -30));
    EXPECT_NEAR(corner->transform()->localPosition().x, panel->rect().width / 2 - 130, kPixelTolerance);
    EXPECT_NEAR(corner->transform()->localPosition().y, panel->rect().height / 2 - 30, kPixelTolerance);
}

}  // namespace
}  // namespace engine
