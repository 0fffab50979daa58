/*
 * Checks a lightning bolt drawn as a jagged chain of sprites between two marker transforms. The
 * fixture builds one bolt with fixed markers; tests read its shape from Points() and what was
 * drawn from the current DrawList after StepFrame. The two must agree after a frame, because the
 * quads are compared with points fetched later.
 */
#include "engine/render/particles/lightning_bolt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sorting_layers.h"
#include "render_test_fixture.h"

namespace engine {
namespace {

class LightningBoltTest : public RenderTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, since the objects below are created in the world it
        // prepares.
        RenderTest::SetUp();
        bolt = GameObject::Create("Bolt")->AddComponent<LightningBolt>();
        bolt->sprite = "engine_demo_square";
        // Eight segments have nine points, the count checked below.
        bolt->segments = 8;
        bolt->framesPerRedraw = 3;
        bolt->source()->SetPosition({-2, 1, 0});
        bolt->destination()->SetPosition({4, 3, 0});
    }

    // Distance of p from the straight line through a and b.
    static float OffLine(Vec3 p, Vec3 a, Vec3 b) {
        // With a unit direction, the cross product of direction and offset is the distance from
        // the line. For a (0,0), b (2,0) and p (1,3) it is |1 * 0 - 3 * 1| = 3. The points a and b
        // must differ.
        const Vec2 along = (b - a).xy().Normalized();
        const Vec2 rel = (p - a).xy();
        return std::abs(rel.x * along.y - rel.y * along.x);
    }

    LightningBolt* bolt = nullptr;
};

TEST_F(LightningBoltTest, SpansItsMarkersWithAZigzagOfLimitedWidth) {
    const Vec3 a = bolt->source()->position();
    const Vec3 b = bolt->destination()->position();
    const std::vector<Vec3> points = bolt->Points();
    ASSERT_EQ(points.size(), 9u);
    EXPECT_EQ(points.front(), a);
    EXPECT_EQ(points.back(), b);
    // The allowed sideways offset grows with the length of the bolt.
    const float limit = bolt->jaggedness * Vec3::Distance(a, b);
    bool jagged = false;
    for (const Vec3& p : points) {
        EXPECT_LE(OffLine(p, a, b), limit + 1e-4f);
        jagged = jagged || OffLine(p, a, b) > 1e-3f;
    }
    // Without this, a perfectly straight line would pass the limit above.
    EXPECT_TRUE(jagged);
}

TEST_F(LightningBoltTest, DrawsAChainOfSegmentsFromSourceToDestination) {
    SortingLayers::Define({"Default", "SpecialFX"});
    bolt->sortingLayerName = "SpecialFX";
    bolt->sortingOrder = 5;
    StepFrame();
    const std::vector<Vec3> points = bolt->Points();
    const auto& commands = DrawList::Current().commands();
    // One quad per segment, one fewer than the points. The ASSERT also keeps points[i + 1] in
    // range.
    ASSERT_EQ(commands.size(), points.size() - 1);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].sortingLayer, SortingLayers::ValueOf("SpecialFX"));
        EXPECT_EQ(commands[i].sortingOrder, 5);
        const Quad& quad = std::get<SpriteDraw>(commands[i].shape).quad;
        // The strip runs from one bolt point to the next, reaching a quarter width past each.
        const Vec2 start = (quad.corners[0] + quad.corners[3]) / 2;
        const Vec2 end = (quad.corners[1] + quad.corners[2]) / 2;
        const Vec2 a = points[i].xy();
        const Vec2 b = points[i + 1].xy();
        const Vec2 reach = (b - a).Normalized() * (bolt->width / 4);
        EXPECT_NEAR(Vec2::Distance(start, a - reach), 0, 1e-4f);
        EXPECT_NEAR(Vec2::Distance(end, b + reach), 0, 1e-4f);
        EXPECT_NEAR(Vec2::Distance(quad.corners[0], quad.corners[3]), bolt->width, 1e-4f);
    }
}

TEST_F(LightningBoltTest, TheZigzagIsRedrawnEveryFewFramesAndFollowsMovedMarkers) {
    StepFrame();
    std::vector<Vec3> previous = bolt->Points();
    int changes = 0;
    for (int frame = 0; frame < 9; ++frame) {
        StepFrame();
        const std::vector<Vec3> now = bolt->Points();
        if (now != previous) ++changes;
        previous = now;
    }
    // Nine frames at three per redraw contain three redraws, wherever in its count the bolt stood
    // when the loop began.
    EXPECT_EQ(changes, 3);

    bolt->destination()->SetPosition({0, -5, 0});
    // No frame is stepped after the move, so Points() must read the marker's position when called.
    EXPECT_EQ(bolt->Points().back(), (Vec3{0, -5, 0}));
}

TEST_F(LightningBoltTest, DrawsNothingWhenDisabledOrCollapsed) {
    bolt->SetEnabled(false);
    StepFrame();
    EXPECT_TRUE(DrawList::Current().commands().empty());

    // Enabled again first, so that the empty list below can come just from the zero length.
    bolt->SetEnabled(true);
    bolt->destination()->SetPosition(bolt->source()->position());
    StepFrame();
    EXPECT_TRUE(DrawList::Current().commands().empty());
}

TEST_F(LightningBoltTest, KeepsMarkersTheTemplateAlreadyHas) {
    GameObject* root = GameObject::Create("Prepared");
    // Must exist before the component is added, as the bolt is expected to adopt a child of this
    // name. The destination is left out, so the bolt has to make it under the same root.
    GameObject* source = GameObject::Create(LightningBolt::kSourceName, root->transform());
    auto* prepared = root->AddComponent<LightningBolt>();
    EXPECT_EQ(prepared->source(), source->transform());
    EXPECT_EQ(prepared->destination()->parent(), root->transform());
}

}  // namespace
}  // namespace engine
