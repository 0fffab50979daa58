/*
 * Checks the bounds a SpriteRenderer reports and the draw commands it emits. Bounds are read
 * straight after setup, without a frame, while the draw tests first call StepFrame and then
 * inspect DrawList::Current(). The fixture starts a new headless application for each test, so the
 * expected command counts include only that test's own sprite.
 */
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "render_test_fixture.h"

namespace engine {
namespace {

// Compares x and y only; a wrong z in the centre or size goes unnoticed.
void ExpectBounds(const Bounds& bounds, Vec3 center, Vec3 size) {
    EXPECT_NEAR(bounds.center.x, center.x, 1e-4f);
    EXPECT_NEAR(bounds.center.y, center.y, 1e-4f);
    EXPECT_NEAR(bounds.size.x, size.x, 1e-4f);
    EXPECT_NEAR(bounds.size.y, size.y, 1e-4f);
}

using SpriteRendererTest = RenderTest;

TEST_F(SpriteRendererTest, BoundsFollowTheTransformAndHoldWhileDisabled) {
    // The demo circle is 128 px: 1.28 units at 100 px per unit.
    GameObject* parent = GameObject::Create("Board");
    parent->transform()->SetPosition({1, 2, 0});
    parent->transform()->SetLocalEulerZ(90);
    GameObject* object = GameObject::Create("Bubble", parent->transform());
    // The parent's quarter turn maps local (1, 0) to (0, 1), so the world position is (1, 2) + (0,
    // 1) = (1, 3). The scale doubles the local width to 2.56, which the turn then puts on the y
    // axis.
    object->transform()->SetLocalPosition({1, 0, 0});
    object->transform()->SetLocalScale({2, 1, 1});
    auto* renderer = object->AddComponent<SpriteRenderer>("engine_demo_circle");

    const auto check = [&] {
        ExpectBounds(renderer->localBounds(), {0, 0, 0}, {1.28f, 1.28f, 0});
        // Turned a quarter: the doubled width stands upright, one unit above the parent.
        ExpectBounds(renderer->bounds(), {1, 3, 0}, {1.28f, 2.56f, 0});
    };
    check();
    renderer->SetEnabled(false);
    check();
    // The renderer is still disabled here, so the last check covers both states together.
    parent->SetActive(false);
    check();
}

TEST_F(SpriteRendererTest, MissingSpriteHasPlaceholderBoundsAndIsDrawnAnyway) {
    GameObject* object = GameObject::Create("Ghost");
    auto* renderer = object->AddComponent<SpriteRenderer>("no_such_sprite");
    // The placeholder measures one unit each way, and asking for it needs no frame.
    ExpectBounds(renderer->localBounds(), {0, 0, 0}, {1, 1, 0});
    StepFrame();
    ASSERT_EQ(DrawList::Current().commands().size(), 1u);
    EXPECT_TRUE(SpriteLibrary::Get("no_such_sprite").missing);
}

TEST_F(SpriteRendererTest, EmitsColourFlipAndTheWorldQuad) {
    GameObject* object = GameObject::Create("Star");
    object->transform()->SetPosition({5, 0, 0});
    auto* renderer = object->AddComponent<SpriteRenderer>("engine_demo_square");
    renderer->SetColor({1, 0, 0, 0.5f});
    renderer->SetFlipX(true);
    StepFrame();
    // Must stop the test on failure, because the next line indexes the first command.
    ASSERT_EQ(DrawList::Current().commands().size(), 1u);
    // std::get throws if the command holds another shape, which also fails the test.
    const auto& sprite = std::get<SpriteDraw>(DrawList::Current().commands()[0].shape);
    EXPECT_EQ(sprite.color, (Color{1, 0, 0, 0.5f}));
    // The flip travels as a flag: corner 0 stays on the left below, at 5 - 0.48 = 4.52, despite
    // flipX.
    EXPECT_TRUE(sprite.flipX);
    EXPECT_FALSE(sprite.flipY);
    // 96 px square: corners 0.48 units around the centre, bottom left first.
    EXPECT_NEAR(sprite.quad.corners[0].x, 4.52f, 1e-4f);
    EXPECT_NEAR(sprite.quad.corners[0].y, -0.48f, 1e-4f);
    // Corner 2 is the one diagonally opposite corner 0, so these two fix the whole upright square.
    EXPECT_NEAR(sprite.quad.corners[2].x, 5.48f, 1e-4f);
    EXPECT_NEAR(sprite.quad.corners[2].y, 0.48f, 1e-4f);
}

}  // namespace
}  // namespace engine
