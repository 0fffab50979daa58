/*
 * Starts tweens through the transform shortcuts, lets a headless game run whole frames and reads
 * the transform back. The tweens live in the shared TweenManager instance, which the game's frame
 * advances, so no test updates it directly. Besides the values, the tests cover how a tween is
 * tied to its object: it ends without completing once the object is destroyed, while a sequence
 * holding it plays on. Destruction takes effect at the end of a frame, so the number of steps
 * after a destroy matters.
 */
#include "engine/tween/transform_tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/testing/headless_game.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

// Whole frames at 60 per second, the tweens advanced by the frame itself.
class TransformTweensTest : public ::testing::Test {
  protected:
    static void ExpectNear(Vec3 actual, Vec3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }

    testing::HeadlessGame game;
};

struct ShortcutCase {
    const char* name;
    // Runs after the object is placed at local (1, 1, 0) and before the tween is started, so it
    // sets the state the tween starts from.
    std::function<void(Transform*)> prepare;
    std::function<Tween(Transform*)> start;  // lasts 1 s, linear
    std::function<Vec3(Transform*)> read;
    // Read after 30 of the 60 frames; atEnd after all 60.
    Vec3 atHalf;
    Vec3 atEnd;
};

TEST_F(TransformTweensTest, ShortcutsMoveScaleAndTurnTheRightPartOfTheTransform) {
    const auto position = [](Transform* t) { return t->position(); };
    const auto scale = [](Transform* t) { return t->localScale(); };
    // Wraps the angle in a vector so that all cases share one comparison. The angle reads back
    // within one turn: 350 plus half of the 40 degrees to 30 is expected as 10, not 370.
    const auto turn = [](Transform* t) { return Vec3{0, 0, t->localEulerZ()}; };
    // The start is the state left by prepare, and From swaps the two ends. The scale from zero
    // therefore runs 0 to 1 and is 0.5 halfway, and the relative turn runs from 90 + 360 = 450
    // back to 90, with 270 halfway. The punch makes a single swing, which crosses its rest angle
    // of 45 at half time.
    const std::vector<ShortcutCase> cases = {
        {"world y under a moved parent",
         [](Transform* t) {
             // Puts the object at world y 1 + 10 = 11, so halfway to 20 is 15.5. A tween that took
             // 20 as a local height would be at world 20.5 by then.
             t->parent()->SetPosition({0, 10, 0});
         },
         [](Transform* t) { return TweenMoveY(t, 20.0f, 1.0f); },
         position,
         {1, 15.5f, 0},
         {1, 20, 0}},
        {"local x only",
         [](Transform*) {},
         [](Transform* t) { return TweenLocalMoveX(t, -3.0f, 1.0f); },
         [](Transform* t) { return t->localPosition(); },
         {-1, 1, 0},
         {-3, 1, 0}},
        {"scale x only",
         [](Transform*) {},
         [](Transform* t) { return TweenScaleX(t, 3.0f, 1.0f); },
         scale,
         {2, 1, 1},
         {3, 1, 1}},
        {"uniform scale from zero",
         [](Transform*) {},
         [](Transform* t) { return TweenScale(t, 0.0f, 1.0f).From(); },
         scale,
         {0.5f, 0.5f, 0.5f},
         {1, 1, 1}},
        {"to an angle the short way, across zero",
         [](Transform* t) { t->SetLocalEulerZ(350.0f); },
         [](Transform* t) { return TweenLocalRotate(t, 30.0f, 1.0f); },
         turn,
         {0, 0, 10},
         {0, 0, 30}},
        {"a full relative turn back to where it was",
         [](Transform* t) { t->SetLocalEulerZ(90.0f); },
         [](Transform* t) { return TweenLocalRotate(t, 360.0f, 1.0f).SetRelative().From(); },
         turn,
         {0, 0, 270},
         {0, 0, 90}},
        {"punched rotation comes back",
         [](Transform* t) { t->SetLocalEulerZ(45.0f); },
         [](Transform* t) { return TweenPunchRotation(t, 10.0f, 1.0f, 1, 1.0f); },
         turn,
         {0, 0, 45},
         {0, 0, 45}},
        {"local jump lands",
         [](Transform*) {},
         [](Transform* t) {
             // The target is the object's own position, so the hop alone shows: 1 + 5 = 6 at the
             // top, halfway through.
             return TweenLocalJump(t, {1, 1, 0}, 5.0f, 1, 1.0f);
         },
         [](Transform* t) { return t->localPosition(); },
         {1, 6, 0},
         {1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::Create("parent");
        GameObject* object = GameObject::Create("object", parent->transform());
        Transform* t = object->transform();
        t->SetLocalPosition({1, 1, 0});
        c.prepare(t);
        Tween tween = c.start(t).SetEase(Ease::Linear);
        // The shortcut itself registers the transform as the tween's target; the test never calls
        // SetTarget.
        EXPECT_TRUE(TweenManager::Instance().IsTweeningTarget(t));
        game.Step(30);
        ExpectNear(c.read(t), c.atHalf);
        game.Step(30);
        ExpectNear(c.read(t), c.atEnd);
        EXPECT_FALSE(tween.IsActive());
        Object::Destroy(parent);
        // One more frame lets the destroy take effect before the next case builds its objects.
        game.Step();
    }
}

TEST_F(TransformTweensTest, TweensOfADestroyedObjectStopWithoutCompleting) {
    GameObject* box = GameObject::Create("box");
    Transform* boxTransform = box->transform();  // compared after the box is gone, never read
    GameObject* keeper = GameObject::Create("keeper");
    int completions = 0;
    float sequenceTime = 0.0f;
    Tween move = TweenLocalMove(boxTransform, {10, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    // This tween touches nothing of the box; the link to its handle is its one tie to it, so the
    // link alone has to stop it.
    TweenManager::Instance()
        .To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f)
        .SetLink(box->handle())
        .OnComplete([&] { ++completions; });
    // A sequence with one tween on the box and one on an object that stays.
    Sequence sequence = TweenManager::Instance().CreateSequence();
    // The scale dies with the box after about 0.1 of its 0.5 s. The sequence must neither stop
    // with it nor lose the time of the joined move, which sets its 1 s length.
    sequence.Append(TweenScale(boxTransform, 2.0f, 0.5f))
        .Join(TweenLocalMoveX(keeper->transform(), 4.0f, 1.0f).SetEase(Ease::Linear))
        .OnUpdate([&](float elapsed) { sequenceTime = elapsed; })
        .OnComplete([&] { ++completions; });

    game.Step(6);
    Object::Destroy(box);
    game.Step();  // tweens run before the end-of-frame destroy: the box is still there this frame
    EXPECT_TRUE(move.IsActive());
    game.Step();
    EXPECT_FALSE(move.IsActive());
    // The pointer serves as a key to search by. A count of 0 shows that no tween is still
    // registered for the box.
    EXPECT_EQ(TweenManager::Instance().CompleteTarget(boxTransform), 0);

    // With the 8 frames before, 68 frames have run, more than the 60 that each of the 1 s tweens
    // and the sequence would need to complete.
    game.Step(60);
    EXPECT_EQ(completions, 1) << "only the sequence, whose own life is not bound to the box";
    EXPECT_NEAR(keeper->transform()->localPosition().x, 4.0f, 1e-3f);
    EXPECT_NEAR(sequenceTime, 1.0f, 1e-3f);
}

TEST_F(TransformTweensTest, TheFrameAdvancesTweensOnScaledOrUnscaledTime) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    TweenLocalMoveX(a->transform(), 1.0f, 1.0f).SetEase(Ease::Linear);
    TweenLocalMoveX(b->transform(), 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    // Stops scaled time. The first tween stays at its start, while the one with SetUpdate(true)
    // still covers 30 / 60 of its way.
    Time::SetTimeScale(0.0f);
    game.Step(30);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 0.0f);
    EXPECT_NEAR(b->transform()->localPosition().x, 0.5f, 1e-3f);
}

}  // namespace
}  // namespace engine
