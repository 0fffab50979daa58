/*
 * Checks Camera in three ways: its conversions between screen, viewport and world, the choice of
 * the main camera, and the view that a frame hands to the DrawList. The conversions are called
 * directly, while the draw test needs StepFrame to carry the camera's settings into the list.
 * Display size is shared state that the camera reads, so the tests depend on the fixture's set-up
 * for a known starting size.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/device/display.h"
#include "engine/render/draw_list.h"
#include "render_test_fixture.h"

namespace engine {
namespace {

// Compares each axis within 1e-4, since the conversions round in float.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

using CameraTest = RenderTest;

TEST_F(CameraTest, ConvertsBetweenScreenViewportAndWorldAtTwoAspects) {
    struct Case {
        int width;
        int height;
        // The z of a screen or viewport point is the distance in front of the camera. At 540x960
        // the screen point (135, 720, 10) is viewport (0.25, 0.75), so x is 1 - 0.25 * 5.625 =
        // -0.40625, y is 2 + 0.25 * 10 = 4.5 and z is -10 + 10 = 0.
        Vec3 screen;
        Vec3 world;     // ScreenToWorldPoint(screen)
        Vec3 viewport;  // WorldToViewportPoint(world)
    };
    // Camera at (1, 2, -10) seeing 10 units of height.
    const std::vector<Case> cases = {
        // 9:16: 5.625 units wide.
        {540, 960, {270, 480, 10}, {1, 2, 0}, {0.5f, 0.5f, 10}},
        {540, 960, {0, 0, 10}, {1 - 2.8125f, -3, 0}, {0, 0, 10}},
        {540, 960, {540, 960, 0}, {1 + 2.8125f, 7, -10}, {1, 1, 0}},
        {540, 960, {135, 720, 10}, {1 - 1.40625f, 4.5f, 0}, {0.25f, 0.75f, 10}},
        // 3:4: 7.5 units wide.
        {1536, 2048, {0, 0, 10}, {1 - 3.75f, -3, 0}, {0, 0, 10}},
        {1536, 2048, {1152, 512, 12}, {1 + 1.875f, -0.5f, 2}, {0.75f, 0.25f, 12}},
    };
    GameObject* object = GameObject::Create("Camera");
    object->transform()->SetPosition({1, 2, -10});
    Camera* camera = object->AddComponent<Camera>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << " screen " << c.screen.x << "," << c.screen.y);
        // The same camera is kept across sizes, so it has to pick up the new aspect by itself.
        Display::SetSize(c.width, c.height);
        EXPECT_FLOAT_EQ(camera->aspect(), static_cast<float>(c.width) / static_cast<float>(c.height));
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world);
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = GameObject::Create("First")->AddComponent<Camera>();
    Camera* second = GameObject::Create("Second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->SetEnabled(true);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    Object::Destroy(first->gameObject());
    StepFrame();
    // The second camera still exists, but its object is inactive, so no camera is left to be main.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, TheFrameDrawsThroughTheMainCamera) {
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->transform()->SetPosition({3, 4, -10});
    camera->SetOrthographicSize(7.68f);
    camera->SetBackgroundColor({0.1f, 0.2f, 0.3f, 1});
    StepFrame();
    const auto& view = DrawList::Current().camera();
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->position, (Vec2{3, 4}));
    EXPECT_FLOAT_EQ(view->orthographicSize, 7.68f);
    // Not set in this test: it comes from the fixture, whatever size an earlier test left behind.
    EXPECT_EQ(view->screenWidth, 540);
    EXPECT_EQ(DrawList::Current().background(), (Color{0.1f, 0.2f, 0.3f, 1}));
}

}  // namespace
}  // namespace engine
