/*
 * Builds the tweens of a transform from pairs of functions that read and write one of its
 * properties. Channel holds such a pair for the vector properties; VectorTo, AxisTo and AngleTo
 * wrap pairs into tweens, while most punch, shake, jump and path shortcuts hand Reader and Writer
 * to the manager. Every result goes through BindTween, which sets the transform as target and
 * links the tween to its life, as the functions hold only a bare pointer to it. A new shortcut
 * needs that step too.
 */
#include "engine/tween/transform_tweens.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/angle_tween.h"
#include "engine/tween/tween_binding.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

TweenManager& Tweens() {
    return TweenManager::Instance();
}

// A vector of the transform, read and written through its accessors.
struct Channel {
    // Member pointers leave the object open, so one constant serves every transform and can be
    // copied into a lambda.
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
};
constexpr Channel kWorldPosition{&Transform::position, &Transform::SetPosition};
constexpr Channel kLocalPosition{&Transform::localPosition, &Transform::SetLocalPosition};
constexpr Channel kLocalScale{&Transform::localScale, &Transform::SetLocalScale};

// Captures the channel by value, so the function can outlive the call that made it.
std::function<Vec3()> Reader(Transform* t, Channel c) {
    return [t, c] { return (t->*c.get)(); };
}
std::function<void(Vec3)> Writer(Transform* t, Channel c) {
    return [t, c](Vec3 v) { (t->*c.set)(v); };
}

Tween VectorTo(Transform* t, Channel c, Vec3 to, float seconds) {
    return BindTween(t, Tweens().To(Reader(t, c), Writer(t, c), to, seconds));
}

// One coordinate of the vector; the others keep whatever they are when each step is written.
Tween AxisTo(Transform* t, Channel c, float Vec3::*axis, float to, float seconds) {
    return BindTween(t, Tweens().To([t, c, axis] { return (t->*c.get)().*axis; },
                                    [t, c, axis](float v) {
                                        // Read afresh at each write, so TweenMoveX and TweenMoveY
                                        // can run on one transform together; a vector tween
                                        // alongside would write this axis as well, and the last
                                        // writer wins.
                                        Vec3 value = (t->*c.get)();
                                        value.*axis = v;
                                        (t->*c.set)(value);
                                    },
                                    to, seconds));
}

// Angles need their own tween type because a plain float tween from 350 to 10 degrees would turn
// back through 340 instead of going 20 forwards.
Tween AngleTo(Transform* t, float (Transform::*get)() const, void (Transform::*set)(float), float degrees,
              float seconds) {
    return BindTween(
        t, Tweens().Add(std::make_shared<detail::AngleTween>(
               [t, get] { return (t->*get)(); }, [t, set](float v) { (t->*set)(v); }, degrees, seconds)));
}

}  // namespace

Tween TweenMove(Transform* t, Vec3 to, float seconds) {
    return VectorTo(t, kWorldPosition, to, seconds);
}
Tween TweenMoveX(Transform* t, float x, float seconds) {
    return AxisTo(t, kWorldPosition, &Vec3::x, x, seconds);
}
Tween TweenMoveY(Transform* t, float y, float seconds) {
    return AxisTo(t, kWorldPosition, &Vec3::y, y, seconds);
}

Tween TweenLocalMove(Transform* t, Vec3 to, float seconds) {
    return VectorTo(t, kLocalPosition, to, seconds);
}
Tween TweenLocalMoveX(Transform* t, float x, float seconds) {
    return AxisTo(t, kLocalPosition, &Vec3::x, x, seconds);
}
Tween TweenLocalMoveY(Transform* t, float y, float seconds) {
    return AxisTo(t, kLocalPosition, &Vec3::y, y, seconds);
}

Tween TweenScale(Transform* t, Vec3 to, float seconds) {
    return VectorTo(t, kLocalScale, to, seconds);
}
// Sets z as well: 2 becomes (2, 2, 2), unlike the single axis versions, which leave the other
// coordinates alone.
Tween TweenScale(Transform* t, float uniform, float seconds) {
    return TweenScale(t, Vec3{uniform, uniform, uniform}, seconds);
}
Tween TweenScaleX(Transform* t, float x, float seconds) {
    return AxisTo(t, kLocalScale, &Vec3::x, x, seconds);
}
Tween TweenScaleY(Transform* t, float y, float seconds) {
    return AxisTo(t, kLocalScale, &Vec3::y, y, seconds);
}

Tween TweenRotate(Transform* t, float degrees, float seconds) {
    return AngleTo(t, &Transform::eulerZ, &Transform::SetEulerZ, degrees, seconds);
}
Tween TweenLocalRotate(Transform* t, float degrees, float seconds) {
    return AngleTo(t, &Transform::localEulerZ, &Transform::SetLocalEulerZ, degrees, seconds);
}

// Works on the local position, so a moving parent carries the swing along with it.
Tween TweenPunchPosition(Transform* t, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return BindTween(t, Tweens().Punch(Reader(t, kLocalPosition), Writer(t, kLocalPosition), punch, seconds,
                                       vibrato, elasticity));
}

Tween TweenPunchScale(Transform* t, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return BindTween(t, Tweens().Punch(Reader(t, kLocalScale), Writer(t, kLocalScale), punch, seconds,
                                       vibrato, elasticity));
}

// Punch works on vectors, so the angle travels in z: 30 degrees becomes (0, 0, 30), and x and y
// are dropped on writing.
Tween TweenPunchRotation(Transform* t, float degrees, float seconds, int vibrato, float elasticity) {
    return BindTween(t, Tweens().Punch(
                            [t] {
                                return Vec3{0.0f, 0.0f, t->localEulerZ()};
                            },
                            [t](Vec3 v) { t->SetLocalEulerZ(v.z); }, Vec3{0.0f, 0.0f, degrees}, seconds,
                            vibrato, elasticity));
}

// Shake takes the seconds before the strength, whereas Punch takes the punch first.
Tween TweenShakePosition(Transform* t, float seconds, Vec3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    return BindTween(t, Tweens().Shake(Reader(t, kLocalPosition), Writer(t, kLocalPosition), seconds,
                                       strength, vibrato, randomness, fadeOut));
}

Tween TweenShakeScale(Transform* t, float seconds, Vec3 strength, int vibrato, float randomness,
                      bool fadeOut) {
    return BindTween(t, Tweens().Shake(Reader(t, kLocalScale), Writer(t, kLocalScale), seconds, strength,
                                       vibrato, randomness, fadeOut));
}

// World and local jumps differ only in the channel; reader and writer must use the same one, or
// the start would be read in one space and written in another.
Tween TweenJump(Transform* t, Vec3 to, float power, int count, float seconds) {
    return BindTween(
        t, Tweens().Jump(Reader(t, kWorldPosition), Writer(t, kWorldPosition), to, power, count, seconds));
}

Tween TweenLocalJump(Transform* t, Vec3 to, float power, int count, float seconds) {
    return BindTween(
        t, Tweens().Jump(Reader(t, kLocalPosition), Writer(t, kLocalPosition), to, power, count, seconds));
}

// The list is taken by value and moved on, so a caller can pass a temporary without a further copy
// here.
Tween TweenPath(Transform* t, std::vector<Vec3> wayPoints, float seconds) {
    return BindTween(t, Tweens().Path(Reader(t, kWorldPosition), Writer(t, kWorldPosition),
                                      std::move(wayPoints), seconds));
}

Tween TweenLocalPath(Transform* t, std::vector<Vec3> wayPoints, float seconds) {
    return BindTween(t, Tweens().Path(Reader(t, kLocalPosition), Writer(t, kLocalPosition),
                                      std::move(wayPoints), seconds));
}

}  // namespace engine
