#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "game_testing/game_run.h"
#include "map/map_manager.h"
#include "map/smooth_vertical_scrolling.h"
#include "map_scene_fixture.h"

namespace {

// A camera and the scroller alone, stepped frame by frame at 60 fps with
// the pointer scripted; the view is 2 x 13.65 units on 960 pixels.
class ScrollingTest : public ::testing::Test {
  protected:
    static constexpr float kHalfHeight = 13.65f;
    static constexpr float kTop = 200;

    ScrollingTest() {
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(kHalfHeight);
        scrolling = engine::GameObject::Create("worldContainer")->AddComponent<SmoothVerticalScrolling>();
        scrolling->totalScrollingAreaHeight = kTop;
        scrolling->SetCameraY(100, 0);
    }

    // One frame with the pointer at a height in pixels from the bottom.
    void Frame(engine::PointerEvent::Kind kind, float y) {
        engine::Input::Queue({kind, 270, static_cast<float>(engine::Display::Height()) - y});
        Frame();
    }
    void Frame() {
        game.Step();
        scrolling->ManualUpdate();
    }
    float Y() const { return camera->transform()->position().y; }
    // World units the camera moves for a finger step in pixels.
    static float Step(float pixels) { return 2 * kHalfHeight / 960 * pixels; }

    game_testing::GameRun game;
    engine::Camera* camera = nullptr;
    SmoothVerticalScrolling* scrolling = nullptr;
};

using Kind = engine::PointerEvent::Kind;

TEST_F(ScrollingTest, TheMapFollowsTheFingerThenCoastsToAnExactStop) {
    Frame(Kind::Down, 400);
    EXPECT_FLOAT_EQ(Y(), 100);
    Frame(Kind::Move, 500);
    // The finger went up: the camera goes down, so the map moves with it.
    EXPECT_NEAR(Y(), 100 - Step(100), 1e-4f);
    EXPECT_FALSE(scrolling->freeScrollingOn);
    Frame(Kind::Up, 500);
    EXPECT_TRUE(scrolling->freeScrollingOn);
    const float released = scrolling->deltaY;
    EXPECT_NEAR(released, -Step(100) * 0.97f, 1e-5f);
    Frame();
    EXPECT_NEAR(scrolling->deltaY, released * 0.97f, 1e-6f);
    int frames = 0;
    while (scrolling->freeScrollingOn && frames < 5000) {
        Frame();
        ++frames;
    }
    EXPECT_FALSE(scrolling->freeScrollingOn) << "still coasting after " << frames << " frames";
    EXPECT_EQ(scrolling->deltaY, 0.0f);
    const float rest = Y();
    Frame();
    EXPECT_EQ(Y(), rest);
}

TEST_F(ScrollingTest, PastTheTopTheMapPullsLikeARubberBandAndSpringsBack) {
    scrolling->SetCameraY(kTop - kHalfHeight + 1, 0);  // the view one unit past the top
    Frame(Kind::Down, 500);
    const float before = Y();
    Frame(Kind::Move, 450);  // the finger goes down: the camera goes further up
    EXPECT_NEAR(Y() - before, Step(50) * std::exp(-0.3f), 1e-4f);

    // Held still, then let go: each frame takes back a tenth of the way.
    Frame(Kind::Move, 450);
    Frame(Kind::Up, 450);
    float overshoot = Y() + kHalfHeight - kTop;
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
        const float now = Y() + kHalfHeight - kTop;
        EXPECT_NEAR(now, overshoot * 0.9f, 2e-3f) << frame;
        overshoot = now;
    }
    for (int frame = 0; frame < 200; ++frame) Frame();
    EXPECT_NEAR(Y(), kTop - kHalfHeight, 1e-3f);
}

TEST_F(ScrollingTest, WhileTheUIHoldsTheInputDraggingMovesNothingAndNothingCoastsAfter) {
    MapManager* map = engine::GameObject::Create("GameManager")->AddComponent<MapManager>();
    map->isScrollingDisabled = true;
    Frame(Kind::Down, 400);
    Frame(Kind::Move, 600);
    Frame(Kind::Move, 800);
    EXPECT_FLOAT_EQ(Y(), 100);
    EXPECT_NE(scrolling->deltaY, 0.0f) << "the drag is still read";
    Frame(Kind::Up, 800);
    map->isScrollingDisabled = false;
    for (int frame = 0; frame < 30; ++frame) Frame();
    EXPECT_FLOAT_EQ(Y(), 100);
    EXPECT_FALSE(scrolling->freeScrollingOn);
}

TEST_F(ScrollingTest, ANearMoveGlidesThereInThreeQuartersOfASecond) {
    bool done = false;
    scrolling->SmartCameraMove(100 + 3 * kHalfHeight, 0.25f, [&done] { done = true; });
    game.StepSeconds(0.4);
    EXPECT_GT(Y(), 100);
    EXPECT_LT(Y(), 100 + 3 * kHalfHeight);
    game.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(Y(), 100 + 3 * kHalfHeight);
    EXPECT_FALSE(done);
    game.StepSeconds(0.25);
    EXPECT_TRUE(done);
}

class FarCameraMoveTest : public map_testing::MapSceneTest {};

// A far move cuts through the black overlay: the camera heads off, jumps
// to just short of the target behind the fade and arrives from there.
TEST_F(FarCameraMoveTest, AFarMoveFadesOutAndInAndArrivesFromTheWayItWasHeading) {
    OpenMap(40, 40);
    const float start = CameraY();
    const float s = Camera().orthographicSize();
    const float target = start - 5 * s;
    bool done = false;
    Scrolling().SmartCameraMove(target, 0.25f, [&done] { done = true; });
    game.StepSeconds(0.3);
    EXPECT_LT(CameraY(), start) << "heading down";
    EXPECT_GT(CameraY(), start - 0.5f * s - 1e-3f);
    ASSERT_TRUE(game.StepUntil([&done] { return done; }, 300));
    EXPECT_FLOAT_EQ(CameraY(), target);
}

}  // namespace
