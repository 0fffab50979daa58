/*
 * Checks how local position, z rotation and scale combine through parents into world values, and
 * how world setters and re-parenting convert back. Helpers compare vectors and angles with a
 * tolerance; where quarter or half turns or untouched values are involved, the tests ask for exact
 * equality instead. One table of parent poses feeds both the round-trip and the re-parenting test.
 * The fixture keeps a headless game alive while the tests create the game objects that own the
 * transforms.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/headless_game.h"
#include "engine/testing/log_capture.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// Compares angles around the circle, so values on either side of zero count as close. With
// 359.9995 against 0 the normalized difference is 359.9995, which becomes -0.0005 and passes; a
// plain subtraction would fail.
void ExpectAngleNear(float actual, float expected, const std::string& what) {
    float difference = NormalizeDegrees(actual - expected);
    if (difference > 180) difference -= 360;
    EXPECT_NEAR(difference, 0, 1e-3f) << what;
}

struct Pose {
    Vec3 position;
    float eulerZ;
    Vec3 scale;
};

void Apply(Transform* t, const Pose& pose) {
    t->SetLocalPosition(pose.position);
    t->SetLocalEulerZ(pose.eulerZ);
    t->SetLocalScale(pose.scale);
}

class TransformTest : public ::testing::Test {
  protected:
    testing::HeadlessGame game;
};

TEST_F(TransformTest, WorldValuesComposeThroughTheParentChain) {
    Transform* parent = GameObject::Create("parent")->transform();
    Apply(parent, {{1, 2, 3}, 90, {2, 2, 1}});
    Transform* child = GameObject::Create("child", parent)->transform();
    Apply(child, {{1, 0, -1}, 45, {1, 3, 2}});

    // Quarter turns are exact: (1, 0) scaled by 2 and turned 90 degrees is (0, 2).
    EXPECT_EQ(child->position(), (Vec3{1, 4, 2}));
    EXPECT_FLOAT_EQ(child->eulerZ(), 135);
    // x is 2 * 1, y is 2 * 3 and z is 1 * 2. The parent scales x and y equally, so the child's 45
    // degree turn does not mix the axes.
    ExpectNear(child->lossyScale(), {2, 6, 2}, "scales multiply along the chain");
    // (0, 1, 0) scales to (0, 2, 0), turns 90 degrees to (-2, 0, 0) and moves by (1, 2, 3) to (-1,
    // 2, 3).
    EXPECT_EQ(parent->TransformPoint({0, 1, 0}), (Vec3{-1, 2, 3}));
}

TEST_F(TransformTest, LossyScaleFollowsTheChildsAxesUnderARotatedNonUniformParent) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetLocalScale({2, 1, 1});
    Transform* child = GameObject::Create("child", parent)->transform();
    child->SetLocalEulerZ(90);
    // The child's x axis lies along the parent's y axis (scale 1), its y axis along x (scale 2).
    ExpectNear(child->lossyScale(), {1, 2, 1}, "lossy scale");
}

TEST_F(TransformTest, LocalRotationReadsBackInZeroTo360) {
    struct Case {
        float set;
        float expected;
    };
    // 725 loses two full turns to give 5. The tiny negative is the hard case: -1e-6 plus 360
    // rounds to exactly 360 in float, which the range check below forbids.
    const std::vector<Case> cases{{0, 0},    {-90, 270},       {360, 0},   {725, 5},
                                  {-720, 0}, {359.5f, 359.5f}, {-1e-6f, 0}};
    Transform* t = GameObject::Create("t")->transform();
    for (const Case& c : cases) {
        t->SetLocalEulerZ(c.set);
        EXPECT_GE(t->localEulerZ(), 0) << c.set;
        EXPECT_LT(t->localEulerZ(), 360) << c.set;
        ExpectAngleNear(t->localEulerZ(), c.expected, "set " + std::to_string(c.set));
    }
}

// Parent poses with rotation, uniform and axis-aligned non-uniform scale, mirroring and depth.
const std::vector<Pose> kParentPoses{
    {{0, 0, 0}, 0, {1, 1, 1}},         {{3, -2, 1}, 30, {1, 1, 1}},  {{-5, 4, 0}, 90, {2, 2, 2}},
    {{1, 1, 5}, 200, {0.5f, 0.5f, 1}}, {{2, 0, 0}, 0, {3, 0.5f, 1}}, {{0, 7, -2}, 315, {-1, 1, 1}},
};

TEST_F(TransformTest, WorldAndLocalPointsRoundTripUnderRotationAndScale) {
    for (size_t i = 0; i < kParentPoses.size(); ++i) {
        Transform* grand = GameObject::Create("grand")->transform();
        // The grandparent scales x and y equally, so its own turn combined with the parent's adds
        // no shear between the two.
        Apply(grand, {{0.5f, -1, 2}, 15, {1.5f, 1.5f, 1}});
        Transform* parent = GameObject::Create("parent", grand)->transform();
        Apply(parent, kParentPoses[i]);
        const std::string what = "pose " + std::to_string(i);

        for (const Vec3 p : {Vec3{0, 0, 0}, Vec3{1, 2, 3}, Vec3{-4.5f, 0.25f, -1}}) {
            ExpectNear(parent->InverseTransformPoint(parent->TransformPoint(p)), p,
                       what + " local->world->local");
            ExpectNear(parent->TransformPoint(parent->InverseTransformPoint(p)), p,
                       what + " world->local->world");
        }

        Transform* child = GameObject::Create("child", parent)->transform();
        child->SetPosition({4, -3, 1});
        ExpectNear(child->position(), {4, -3, 1}, what + " world position set through the parent");
        // Maps the stored local position forward again, which checks the conversion made by
        // SetPosition without using the child's own world getter.
        ExpectNear(parent->TransformPoint(child->localPosition()), {4, -3, 1}, what + " local agrees");
        child->SetEulerZ(100);
        ExpectAngleNear(child->eulerZ(), 100, what + " world rotation set through the parent");
    }
}

// For each parent pose, one object keeps its world pose and so gets new local values, while the
// other keeps its local values and so moves in the world.
TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValuesAsAsked) {
    for (size_t i = 0; i < kParentPoses.size(); ++i) {
        const std::string what = "pose " + std::to_string(i);
        Transform* newParent = GameObject::Create("new parent")->transform();
        Apply(newParent, kParentPoses[i]);
        const Pose childPose{{2, 1, -1}, 60, {1, 1, 1}};

        Transform* kept = GameObject::Create("kept")->transform();
        Apply(kept, childPose);
        kept->SetParent(newParent, true);
        EXPECT_EQ(kept->parent(), newParent);
        ExpectNear(kept->position(), childPose.position, what + " world position kept");
        ExpectAngleNear(kept->eulerZ(), childPose.eulerZ, what + " world rotation kept");
        // Exact only when the parent's scale is uniform (a rotated child under non-uniform scale shears).
        if (kParentPoses[i].scale.x == kParentPoses[i].scale.y) {
            ExpectNear(kept->lossyScale(), childPose.scale, what + " world scale kept");
        }

        Transform* local = GameObject::Create("local")->transform();
        Apply(local, childPose);
        local->SetParent(newParent, false);
        // Compared exactly: with false the three local values are carried over, not recomputed.
        EXPECT_EQ(local->localPosition(), childPose.position) << what;
        EXPECT_EQ(local->localEulerZ(), childPose.eulerZ) << what;
        EXPECT_EQ(local->localScale(), childPose.scale) << what;
        ExpectNear(local->position(), newParent->TransformPoint(childPose.position),
                   what + " moved with parent");

        // And back to the root, keeping the world pose.
        const Vec3 world = kept->position();
        kept->SetParent(nullptr);
        ExpectNear(kept->localPosition(), world, what + " back at the root");
    }
}

TEST_F(TransformTest, MovingAParentMovesItsChildren) {
    Transform* parent = GameObject::Create("parent")->transform();
    Transform* child = GameObject::Create("child", parent)->transform();
    child->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(child->position(), (Vec3{1, 0, 0}));  // cached from here on
    parent->SetLocalPosition({0, 5, 0});
    parent->SetLocalEulerZ(180);
    // The half turn takes (1, 0, 0) to (-1, 0, 0), then the parent's offset adds (0, 5, 0). A
    // child still answering from its cached value would give (1, 0, 0), so a change to a parent
    // must reach what its children have cached.
    EXPECT_EQ(child->position(), (Vec3{-1, 5, 0}));
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
    testing::LogCapture log;
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b", a)->transform();
    // Either of these links would close a loop, and a walk up the parent chain would never end.
    // Each attempt is dropped with one error and leaves the existing links alone.
    a->SetParent(b);
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 2u);
}

std::vector<std::string> Names(const std::vector<Transform*>& list) {
    std::vector<std::string> names;
    for (const Transform* t : list) names.push_back(t->gameObject()->name());
    return names;
}

TEST_F(TransformTest, SiblingIndexOrdersChildrenAndSceneRoots) {
    Transform* parent = GameObject::Create("parent")->transform();
    for (const char* name : {"a", "b", "c", "d"}) GameObject::Create(name, parent);
    using Names_ = std::vector<std::string>;

    parent->GetChild(3)->SetAsFirstSibling();
    EXPECT_EQ(Names(parent->children()), (Names_{"d", "a", "b", "c"}));
    parent->GetChild(1)->SetAsLastSibling();
    EXPECT_EQ(Names(parent->children()), (Names_{"d", "b", "c", "a"}));
    // The index counts after removal: taking d out leaves b, c, a, and inserting at 2 gives b, c,
    // d, a.
    parent->GetChild(0)->SetSiblingIndex(2);
    EXPECT_EQ(Names(parent->children()), (Names_{"b", "c", "d", "a"}));
    parent->GetChild(0)->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(Names(parent->children()), (Names_{"c", "d", "a", "b"}));
    EXPECT_EQ(parent->FindChild("a")->GetSiblingIndex(), 2);
    EXPECT_EQ(parent->GetChild(4), nullptr);

    // Re-parenting appends as the last child.
    parent->FindChild("c")->SetParent(parent->FindChild("d"));
    EXPECT_EQ(Names(parent->children()), (Names_{"d", "a", "b"}));

    Transform* second = GameObject::Create("second root")->transform();
    // Root objects have a sibling order too: parent was created first and holds index 0 until
    // second moves ahead of it.
    EXPECT_EQ(second->GetSiblingIndex(), 1);
    second->SetAsFirstSibling();
    EXPECT_EQ(parent->GetSiblingIndex(), 1);
}

}  // namespace
}  // namespace engine
