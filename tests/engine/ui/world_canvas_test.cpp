#include <gtest/gtest.h>

#include "engine/ui/event_system.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// A world canvas is an object of the world: it keeps its own rectangle and
// pose, follows its object when that moves, and is seen through the camera.
class WorldCanvasTest : public UITest {
  protected:
    // A 10 x 20 world-unit canvas whose bottom edge stands at y and a camera
    // at the origin showing 40 units of height on the 540 x 960 screen.
    Canvas* MakeWorldCanvas(float y) {
        if (camera_ == nullptr) {
            GameObject* eye = GameObject::Create("Main Camera");
            eye->transform()->SetPosition({0, 0, -10});
            camera_ = eye->AddComponent<Camera>();
            camera_->SetOrthographicSize(20);
        }
        GameObject* object = GameObject::Create("World");
        Canvas* canvas = object->AddComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::WorldSpace);
        canvas->SetWorldCamera(camera_);
        RectTransform* rect = canvas->rectTransform();
        rect->SetPivot({0.5f, 0});
        rect->SetSizeDelta({10, 20});
        object->transform()->SetPosition({0, y, 0});
        return canvas;
    }

    // 960 pixels for 40 units: 24 pixels per unit, the origin at the centre.
    static Vec2 ScreenOf(Vec2 world) { return {270 + 24 * world.x, 480 + 24 * world.y}; }
};

TEST_F(WorldCanvasTest, KeepsItsOwnRectangleAndPoseThroughTheFrame) {
    Canvas* canvas = MakeWorldCanvas(-5);
    game.Step();
    EXPECT_EQ(canvas->rectTransform()->sizeDelta(), (Vec2{10, 20}));
    EXPECT_EQ(canvas->transform()->position(), (Vec3{0, -5, 0}));
    EXPECT_EQ(canvas->transform()->localScale(), (Vec3{1, 1, 1}));
    const Vec2 top = canvas->WorldToScreen({0, 15, 0});
    EXPECT_FLOAT_EQ(top.x, ScreenOf({0, 15}).x);
    EXPECT_FLOAT_EQ(top.y, ScreenOf({0, 15}).y);
}

TEST_F(WorldCanvasTest, PointersFindItsGraphicsWhereTheCameraShowsThem) {
    Canvas* canvas = MakeWorldCanvas(-5);
    Image* button = MakeImage("Button", canvas, {2, 2}, {3, 6});  // centred at (3, 11) in the world
    game.Step();
    EXPECT_TRUE(EventSystem::IsPointerOverUI(canvas, ScreenOf({3, 11})));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(canvas, ScreenOf({3.9f, 11.9f})));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(canvas, ScreenOf({4.1f, 11})));

    // Moving the camera moves what lies under a screen point.
    camera_->transform()->SetPosition({0, 11, -10});
    EXPECT_FALSE(EventSystem::IsPointerOverUI(canvas, ScreenOf({3, 11})));
    EXPECT_EQ(EventSystem::RaycastAll(ScreenOf({3, 0})), (std::vector<Graphic*>{button}));
}

TEST_F(WorldCanvasTest, RaycastsSwitchOffPerCanvas) {
    Canvas* open = MakeWorldCanvas(-20);
    Canvas* locked = MakeWorldCanvas(0);
    Image* openButton = MakeImage("Open", open, {2, 2});  // at (0, -10)
    MakeImage("Locked", locked, {2, 2});                // at (0, 10)
    locked->SetRaycastsEnabled(false);
    game.Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUI(locked, ScreenOf({0, 10})));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(nullptr, ScreenOf({0, 10})));
    EXPECT_EQ(EventSystem::RaycastAll(ScreenOf({0, -10})), (std::vector<Graphic*>{openButton}));
    locked->SetRaycastsEnabled(true);
    EXPECT_TRUE(EventSystem::IsPointerOverUI(nullptr, ScreenOf({0, 10})));
}

TEST_F(WorldCanvasTest, OnlyCanvasesTheCameraSeesAreDrawn) {
    Canvas* seen = MakeWorldCanvas(-5);
    Canvas* above = MakeWorldCanvas(21);
    MakeImage("Seen", seen, {2, 2});
    MakeImage("Above", above, {2, 2});
    game.Step();
    EXPECT_TRUE(seen->IsInView());
    EXPECT_FALSE(above->IsInView());
    camera_->transform()->SetPosition({0, 10, -10});
    EXPECT_TRUE(above->IsInView());
    camera_->transform()->SetPosition({0, 70, -10});  // showing 50 to 90
    EXPECT_FALSE(seen->IsInView());
    EXPECT_FALSE(above->IsInView());
}

}  // namespace
}  // namespace engine
