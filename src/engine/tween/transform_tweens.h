#pragma once

#include <vector>

#include "engine/core/transform.h"
#include "engine/core/vector.h"
#include "engine/tween/tween.h"

namespace engine {

// Tweens of a transform, run by TweenManager::Instance(). Each has the transform as its target
// (TweenManager::KillTarget(transform)) and stops by itself when the transform's object is
// destroyed. Rotations are about z, in degrees.

// World position.
Tween TweenMove(Transform* transform, Vec3 to, float seconds);
Tween TweenMoveX(Transform* transform, float x, float seconds);
Tween TweenMoveY(Transform* transform, float y, float seconds);
// Local position.
Tween TweenLocalMove(Transform* transform, Vec3 to, float seconds);
Tween TweenLocalMoveX(Transform* transform, float x, float seconds);
Tween TweenLocalMoveY(Transform* transform, float y, float seconds);

// Local scale; with From() the scale grows or shrinks from the given value to the current one.
Tween TweenScale(Transform* transform, Vec3 to, float seconds);
Tween TweenScale(Transform* transform, float uniform, float seconds);
Tween TweenScaleX(Transform* transform, float x, float seconds);
Tween TweenScaleY(Transform* transform, float y, float seconds);

// To an angle the short way round; with SetRelative() by that many degrees, whole turns included.
Tween TweenRotate(Transform* transform, float degrees, float seconds);
Tween TweenLocalRotate(Transform* transform, float degrees, float seconds);

// Local position, scale and rotation swinging out and back (see TweenManager::Punch).
Tween TweenPunchPosition(Transform* transform, Vec3 punch, float seconds, int vibrato = 10,
                         float elasticity = 1.0f);
Tween TweenPunchScale(Transform* transform, Vec3 punch, float seconds, int vibrato = 10,
                      float elasticity = 1.0f);
Tween TweenPunchRotation(Transform* transform, float degrees, float seconds, int vibrato = 10,
                         float elasticity = 1.0f);

// Local position and scale shaking about where they are (see TweenManager::Shake).
Tween TweenShakePosition(Transform* transform, float seconds, Vec3 strength, int vibrato = 10,
                         float randomness = 90.0f, bool fadeOut = true);
Tween TweenShakeScale(Transform* transform, float seconds, Vec3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);

// Hops to a world or local position (see TweenManager::Jump).
Tween TweenJump(Transform* transform, Vec3 to, float power, int count, float seconds);
Tween TweenLocalJump(Transform* transform, Vec3 to, float power, int count, float seconds);

// Straight lines through world or local way points.
Tween TweenPath(Transform* transform, std::vector<Vec3> wayPoints, float seconds);
Tween TweenLocalPath(Transform* transform, std::vector<Vec3> wayPoints, float seconds);

}  // namespace engine
