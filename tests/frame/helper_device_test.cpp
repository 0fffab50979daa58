/*
 * Sets up a simulated display, camera or object tree and checks what Helper answers from it, along
 * with the clipboard and some plain geometry. The display is global engine state, so a test sets
 * the size or refresh rate it needs before it asks. The geometry tests use no fixture, since their
 * results depend on the arguments alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/device/clipboard.h"
#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "engine/testing/log_capture.h"
#include "frame/clipboard_extension.h"
#include "frame/frame_fixture.h"

namespace {

using engine::Vec3;

class HelperDeviceTest : public FrameFixture {};

TEST_F(HelperDeviceTest, TargetFrameRateFollowsTheDisplay) {
    struct Case {
        int hertz;
        int target;
    };
    // The expected targets are the refresh rate divided by the largest whole number that keeps it
    // at 60 or more: 240 / 4 = 60, 144 / 2 = 72 and 165 / 2 = 82 with the half cut off. 90 stays
    // as it is because half of it would be 45. Rates below 60 are kept too, and 0 falls back to
    // 60.
    const std::vector<Case> cases{{60, 60},  {120, 60}, {240, 60}, {0, 60},  {144, 72},
                                  {165, 82}, {90, 90},  {30, 30},  {50, 50}, {75, 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hertz);
        engine::Display::SetRefreshRate(c.hertz);
        EXPECT_EQ(Helper::GetDeviceTargetFrameRate(), c.target);
    }
}

TEST_F(HelperDeviceTest, SafeMarginGrowsForTallScreens) {
    struct Case {
        int width;
        int height;
        float margin;
    };
    // The margin grows in a straight line from 0 at a width-to-height ratio of 9:16 to 150 at
    // 1:2.16, and stays within those ends. For 1000 x 2000 that is (0.5625 - 0.5) / (0.5625 -
    // 0.46296) = 0.6279 of 150, or 94.186.
    const std::vector<Case> cases{
        {1080, 1920, 0.0f},     // 9:16
        {1536, 2048, 0.0f},     // 0.75
        {1000, 2000, 94.186f},  // 0.5
        {1000, 2160, 150.0f},   // 1 : 2.16
        {900, 2000, 150.0f},    // 0.45
    };
    // The margin needs a main camera; without one the answer is 0 for every size. One camera
    // serves all cases, as the margin follows the current display size on each call.
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        engine::Display::SetSize(c.width, c.height);
        EXPECT_NEAR(Helper::GetSafeMarginHeightInPixels(), c.margin, 0.01f);
    }
}

TEST_F(HelperDeviceTest, SafeMarginWithoutACameraIsZeroAndLogged) {
    engine::testing::LogCapture log;
    EXPECT_EQ(Helper::GetSafeMarginHeightInPixels(), 0.0f);
    EXPECT_TRUE(log.Contains("no main camera"));
}

TEST_F(HelperDeviceTest, DisplayCheckLogsTheScreenAndAnswersNo) {
    // Set before the capture begins, because the list of messages is compared as a whole.
    engine::Display::SetSize(540, 960);
    engine::testing::LogCapture log;
    EXPECT_FALSE(Helper::DoesDeviceHaveIphoneXTypeDisplay());
    EXPECT_EQ(log.Messages(engine::LogLevel::Info),
              (std::vector<std::string>{
                  "Screen width x height: 540 x 960",
                  "Safe area: " + engine::ToString(engine::Display::SafeArea()),
                  "Did not detect an iPhone X style display",
              }));
}

TEST_F(HelperDeviceTest, FreeStorageOfTheDataFolder) {
    EXPECT_GT(Helper::GetStorageSpaceMB(), 0);
}

TEST_F(HelperDeviceTest, BuildSwitchesAreOff) {
    EXPECT_FALSE(Helper::GetIsBubbleEditMode());
    EXPECT_FALSE(Helper::IsRewardTestingAutomaticBotOn());
    for (const bool tiled : {false, true}) {
        EXPECT_EQ(Helper::GetBubbleEditUrlS(tiled), "");
        EXPECT_EQ(Helper::GetBubbleEditUrlT(tiled), "");
        EXPECT_EQ(Helper::GetBubbleEditUrlKR(tiled), "");
    }
}

TEST_F(HelperDeviceTest, NoLevelIsHardWhileTheRemoteSwitchIsOff) {
    for (const int level : {30, 31, 1351}) EXPECT_FALSE(Helper::IsHardLevel(level)) << level;
}

TEST_F(HelperDeviceTest, CopyToClipboardPutsTheText) {
    ClipboardExtension::CopyToClipboard("RESET-1234");
    EXPECT_EQ(engine::Clipboard::GetText(), "RESET-1234");
}

TEST_F(HelperDeviceTest, FindInChildrenSkipsInactiveBranchesAndSearchesDepthFirst) {
    // Three objects named "Target": one under an inactive parent, one a level down in "Branch" and
    // one directly under the root, created last. A search level by level would find the last one
    // first.
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* hidden = engine::GameObject::Create("Hidden", root->transform());
    engine::GameObject::Create("Target", hidden->transform());
    engine::GameObject* branch = engine::GameObject::Create("Branch", root->transform());
    engine::GameObject* deep = engine::GameObject::Create("Target", branch->transform());
    engine::GameObject::Create("Target", root->transform());
    hidden->SetActive(false);

    // The root itself takes part in the search, an inactive object is not found even by its own
    // name, case matters, and a null root gives null.
    EXPECT_EQ(Helper::FindInChildren(root, "Target"), deep);
    EXPECT_EQ(Helper::FindInChildren(root, "Root"), root);
    EXPECT_EQ(Helper::FindInChildren(root, "Hidden"), nullptr);
    EXPECT_EQ(Helper::FindInChildren(root, "target"), nullptr);
    EXPECT_EQ(Helper::FindInChildren(nullptr, "Target"), nullptr);
}

TEST(HelperGeometryTest, QuadraticBezier) {
    const Vec3 p0{0, 0, 4};
    const Vec3 p1{4, 8, 0};
    const Vec3 p2{8, 0, -4};
    EXPECT_EQ(Helper::EvaluateBezier(0, p0, p1, p2), p0);
    EXPECT_EQ(Helper::EvaluateBezier(1, p0, p1, p2), p2);
    // The weights at 0.5 are 0.25, 0.5 and 0.25, so y is 0.5 * 8 = 4. At 2 they become 1, -4 and
    // 4, which gives x = -16 + 32 = 16.
    EXPECT_EQ(Helper::EvaluateBezier(0.5f, p0, p1, p2), (Vec3{4, 4, 0}));
    // t is not clamped: the curve goes on beyond its ends.
    EXPECT_EQ(Helper::EvaluateBezier(2, p0, p1, p2), (Vec3{16, -32, -12}));
}

TEST(HelperGeometryTest, DirectionInDegrees) {
    struct Case {
        float x1, y1, x2, y2;
        float degrees;
    };
    // Angles run from the first point to the second, counter-clockwise from the x axis with y
    // upwards, and stay within -180 to 180: from (2, 2) to (1, 1) is -135, not 225.
    const std::vector<Case> cases{
        {0, 0, 1, 0, 0},    {0, 0, 0, 1, 90}, {0, 0, -1, 0, 180},
        {0, 0, 0, -1, -90}, {1, 1, 2, 2, 45}, {2, 2, 1, 1, -135},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_NEAR(Helper::getDirection(c.x1, c.y1, c.x2, c.y2), c.degrees, 1e-4f);
    }
}

TEST(HelperGeometryTest, PerspectiveFitsAnObjectAtTheDistanceItReturns) {
    const float fieldOfView = 60;
    const float aspect = 0.5625f;
    // Each distance is fed back into the opposite function, which must return half of the object's
    // size: 4.5 for a width of 9, and 8 for a height of 16.
    const float fitWidth = Helper::GetDistanceFromCameraThatFitsObjectHorizontally(fieldOfView, aspect, 9);
    EXPECT_NEAR(Helper::GetPerspectiveCameraHalfWidth(fieldOfView, aspect, fitWidth), 4.5f, 1e-4f);
    const float fitHeight = Helper::GetDistanceFromCameraThatFitsObjectVertically(fieldOfView, 16);
    EXPECT_NEAR(Helper::GetPerspectiveCameraHalfHeight(fieldOfView, fitHeight), 8, 1e-4f);
    // Half of 90 degrees has a tangent of 1, so the half height equals the distance.
    EXPECT_NEAR(Helper::GetPerspectiveCameraHalfHeight(90, 3), 3, 1e-5f);
}

TEST(HelperGeometryTest, EpsilonTest) {
    EXPECT_TRUE(Helper::FloatIsBelowEpsilon(0.0000009f));
    // The sign counts: no absolute value is taken, so any clearly negative number is below
    // epsilon. The limit itself, 0.000001, is not.
    EXPECT_TRUE(Helper::FloatIsBelowEpsilon(-5));
    EXPECT_FALSE(Helper::FloatIsBelowEpsilon(0.000001f));
}

}  // namespace
