/*
 * Checks the idle motion of decorations, clouds, the jelly wobble and the spin-in against
 * hand-worked positions, scales and angles. Random choices come from a scripted queue, which has
 * to be filled in the order the scripts draw from it and before the frame that draws. The tests
 * then step the game clock to chosen moments and compare with the formula for that time. Drifting
 * objects go from -2w to 2w, where w is half the width of the view, and draw new values whenever
 * they start another crossing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effects_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/scripted_random.h"
#include "engine/ui/rect_transform.h"
#include "frame/animate_map_objects_script.h"
#include "frame/jelly_effect_script.h"
#include "frame/move_clouds_script.h"
#include "frame/rotate_slide_in_script.h"

namespace {

using engine::Vec3;

class AmbientAnimationsTest : public EffectsTest {
  protected:
    AmbientAnimationsTest() {
        // 540 x 960 at the default orthographic size of 5: w = 5 x 0.5625.
        engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        // The tilt of 30 degrees lets a test tell a kept template rotation from one reset to 0.
        engine::Templates::Register("Decoration", [] {
            engine::GameObject* decoration = engine::GameObject::Create("Decoration");
            decoration->AddComponent<engine::SpriteRenderer>();
            decoration->transform()->SetLocalEulerZ(30);
            return decoration;
        });
    }

    static constexpr float w = 2.8125f;

    static float X(engine::GameObject* object) { return object->transform()->localPosition().x; }
};

TEST_F(AmbientAnimationsTest, DecorationsSpreadOutFirstThenCrossFromTheLeftEdgeAtTheirSpeed) {
    // The script finds the name of its template through the map manager, so this object has to
    // exist before the first frame.
    engine::GameObject::Create("GameManager")->AddComponent<MapManager>()->mapObjectPrefab = "Decoration";
    engine::GameObject* container = engine::GameObject::Create("Decorations");
    container->AddComponent<engine::RectTransform>()->SetSizeDelta({10, 4});
    auto* script = container->AddComponent<AnimateMapObjectsScript>();
    script->mapObjectSprites = {"fx_star", "fx_ring"};
    script->num = 1;

    engine::testing::ScriptedRandom random;
    // The integer draw picks the sprite: index 1 is "fx_ring".
    random.QueueInts({1});
    // Size 1.1, the first start half way, y 4 (the container's height), spin from 90 by 3.5 turns.
    random.QueueFloats({1.1f, 0, 4, 90, 3.5f});
    game.Step();
    ASSERT_EQ(script->objs.size(), 1u);
    engine::GameObject* decoration = script->objs[0].Get();
    ASSERT_NE(decoration, nullptr);
    EXPECT_EQ(decoration->transform()->parent(), container->transform());
    const auto* renderer = decoration->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(renderer->sprite(), "fx_ring");
    // The order is 1000 times the size: 1.1 gives 1100 here and 0.4 gives 400 in the next
    // crossing.
    EXPECT_EQ(renderer->sortingOrder(), 1100) << "larger ones in front";
    // The opacity is the square of the size and is not cut at 1: a size of 1.1 gives 1.21.
    EXPECT_NEAR(renderer->color().a, 1.1f * 1.1f, 1e-5f);
    EXPECT_FLOAT_EQ(decoration->transform()->localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(decoration->transform()->localPosition().y, 4);
    EXPECT_NEAR(decoration->transform()->localEulerZ(), 90, 1.0f) << "one frame into its spin";

    // A full crossing of 4w takes 1 / 0.02 / 1.1 s; from the middle half of that.
    const float crossing = 1 / 0.02f / 1.1f;
    game.StepSeconds(crossing / 4);
    EXPECT_NEAR(X(decoration), w, 0.02f);
    // Stops half a second before the right edge, so that the values for the next crossing can
    // still be queued in time.
    game.StepSeconds(crossing / 4 - 0.5f);
    EXPECT_NEAR(X(decoration), 2 * w * (1 - 0.5f / (crossing / 2)), 0.02f);

    // The next crossing: size 0.4 from the left edge, no new start draw.
    random.QueueFloats({0.4f, 1, -180, 3});
    // 0.6 s passes the edge by about 0.1 s, so the decoration has just started again on the left.
    game.StepSeconds(0.6f);
    EXPECT_NEAR(X(decoration), -2 * w, 0.05f) << "every later crossing starts at the left edge";
    EXPECT_EQ(renderer->sortingOrder(), 400);
    // 1 / 0.02 / 0.4 = 125 s for the whole way, so half of that leads from the left edge to the
    // middle.
    game.StepSeconds(125.0f / 2);
    EXPECT_NEAR(X(decoration), 0, 0.05f) << "size 0.4 crosses in 125 s";
}

TEST_F(AmbientAnimationsTest, WithoutSpinDecorationsKeepTheTemplatesRotationAndStopWithTheScript) {
    engine::GameObject::Create("GameManager")->AddComponent<MapManager>()->mapObjectPrefab = "Decoration";
    engine::GameObject* container = engine::GameObject::Create("Decorations");
    auto* script = container->AddComponent<AnimateMapObjectsScript>();
    script->mapObjectSprites = {"fx_star"};
    script->num = 2;
    // A factor of 0 turns the spin off and also skips its two random draws, which changes what has
    // to be queued.
    script->rotationSpeedScaleFactor = 0;

    engine::testing::ScriptedRandom random;
    // The sprite is drawn once per decoration, even though the list holds a single one.
    random.QueueInts({0, 0});
    // No rotation draws: size, first start, y for each (no rectangle: y 0).
    random.QueueFloats({0.5f, -2 * w, 0, 1.0f, 0, 0});
    game.Step();
    ASSERT_EQ(script->objs.size(), 2u);
    engine::GameObject* first = script->objs[0].Get();
    game.StepSeconds(3);
    EXPECT_NEAR(first->transform()->localEulerZ(), 30, 1e-3f);
    EXPECT_GT(X(first), -2 * w);

    // This removes the component alone. The container and its decorations stay, so the position
    // can still be read after the next frame.
    engine::Object::Destroy(script);
    game.Step();
    const float stopped = X(first);
    game.StepSeconds(2);
    EXPECT_FLOAT_EQ(X(first), stopped) << "its tweens die with the script";
}

TEST_F(AmbientAnimationsTest, CloudsDriftUnderTheirOwnRootAndWrapAround) {
    engine::Templates::Register("Cloud", [] {
        engine::GameObject* cloud = engine::GameObject::Create("Cloud");
        cloud->AddComponent<engine::SpriteRenderer>();
        return cloud;
    });
    auto* script = engine::GameObject::Create("Sky")->AddComponent<MoveCloudsScript>();
    script->cloudPrefab = "Cloud";
    script->numClouds = 2;
    script->speed = 0.05f;

    engine::testing::ScriptedRandom random;
    // Per cloud: size, first start, y between a quarter view below the centre and 8.
    random.QueueFloats({0.5f, 0, -1.25f, 0.2f, -2 * w, 8});
    game.Step();
    // The clouds hang under a root object of their own and not under "Sky", which lets them
    // outlive the script's object at the end of this test.
    engine::GameObject* root = engine::GameObject::Find("CloudObjects");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->transform()->childCount(), 2);
    engine::GameObject* cloud = script->clouds[0].Get();
    EXPECT_EQ(cloud->transform()->parent(), root->transform());
    EXPECT_EQ(cloud->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 500);
    EXPECT_FLOAT_EQ(cloud->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(cloud->transform()->localPosition().y, -1.25f);

    // Size 0.5 at speed 0.05: 40 s for the whole way, 20 s from the middle.
    game.StepSeconds(10);
    EXPECT_NEAR(X(cloud), w, 0.02f);
    // These values are for the first cloud. The second, of size 0.2, needs 1 / 0.05 / 0.2 = 100 s
    // from the left edge, so it draws nothing in the meantime. There is no start value, as in any
    // later crossing.
    random.QueueFloats({0.25f, 3});
    game.StepSeconds(10.1);
    EXPECT_NEAR(X(cloud), -2 * w, 0.05f);
    EXPECT_FLOAT_EQ(cloud->transform()->localPosition().y, 3);

    engine::Object::Destroy(script->gameObject());
    game.Step();
    const float stopped = X(cloud);
    game.StepSeconds(2);
    EXPECT_FLOAT_EQ(X(cloud), stopped) << "the script's tweens go with it";
    EXPECT_NE(engine::GameObject::Find("CloudObjects"), nullptr) << "the clouds stay until the scene ends";
}

TEST_F(AmbientAnimationsTest, TheJellyWobbleSquashesAndStretchesAndDecays) {
    struct Case {
        float t;
        float curve;
    };
    // e^(-3t) sin(10 pi t).
    const Case cases[] = {{0, 0}, {0.05f, 0.860708f}, {0.1f, 0}, {0.15f, -0.637628f}, {1.05f, 0.042852f}};
    // At 0.05, 0.15 and 1.05 s the sine is 1 or -1, so what remains is the decay, such as
    // e^(-0.15) = 0.860708. At 0.1 s the sine crosses zero.
    for (const Case& c : cases) {
        EXPECT_NEAR(JellyEffectScript::evaluateCurve(c.t), c.curve, 1e-4f) << c.t;
    }

    engine::GameObject* object = engine::GameObject::Create("Button");
    // Unequal x and y show that each axis wobbles around its own starting scale.
    object->transform()->SetLocalScale({2, 3, 1});
    auto* jelly = object->AddComponent<JellyEffectScript>();
    game.Step(3);  // 0.05 s: p = 0.15 x 0.86
    const Vec3 scale = object->transform()->localScale();
    // While x grows by the factor 1 + p, y shrinks by 1 - p: 2 becomes about 2.258 and 3 about
    // 2.613.
    EXPECT_NEAR(scale.x, 2 * (1 + 0.129106f), 1e-3f);
    EXPECT_NEAR(scale.y, 3 * (1 - 0.129106f), 1e-3f);
    // The script writes 0 into z, although the object started with 1.
    EXPECT_FLOAT_EQ(scale.z, 0);

    game.StepSeconds(3);
    EXPECT_LT(jelly->time, 0.2f) << "the wobble starts again after its interval";
    jelly->loop = false;
    // The decay e^(-3t) falls below 0.0001 after little more than 3 s, so 6 s without a restart
    // bring the scale back to its start.
    game.StepSeconds(6);
    EXPECT_NEAR(object->transform()->localScale().x, 2, 1e-4f);
    EXPECT_NEAR(object->transform()->localScale().y, 3, 1e-4f);
}

TEST_F(AmbientAnimationsTest, TheSpinInGrowsAndSlowsPerFrame) {
    engine::GameObject* object = engine::GameObject::Create("Badge");
    object->AddComponent<engine::RectTransform>();
    auto* spin = object->AddComponent<RotateSlideInScript>();
    // The small starting scale is set while the component is added, before any frame, so the
    // object is not seen at full size first.
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 0.3f);
    game.Step();
    // Each frame closes 2.5 % of the distance to the target: 0.3 + 0.025 x 0.7 = 0.3175. The speed
    // does the same from -10 towards -0.25.
    EXPECT_FLOAT_EQ(spin->scale, 0.3175f);
    EXPECT_FLOAT_EQ(spin->speed, -9.75625f);
    EXPECT_FLOAT_EQ(object->transform()->localScale().y, 0.3175f);
    // The angle is read as 0 to 360, so a turn of -9.75625 appears as 350.24375. It is the speed
    // after this frame's update that is applied.
    EXPECT_NEAR(object->transform()->localEulerZ(), 360 - 9.75625f, 1e-3f);

    game.StepSeconds(3);
    // 0.975 to the power of 180 frames is about 0.0105, which leaves some 0.007 of the 0.7 to
    // grow.
    EXPECT_NEAR(spin->scale, 1, 0.01f) << "within 1 % after about 3 s";
    game.StepSeconds(2);
    EXPECT_NEAR(spin->speed, -0.25f, 0.01f) << "and turning steadily at the target speed";
}

}  // namespace
