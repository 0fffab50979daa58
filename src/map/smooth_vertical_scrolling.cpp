/*
 * Each frame ManualUpdate turns pointer movement into a step in world units, damps it past an end
 * and moves the camera by it. The step stays in deltaY, so after a release the coasting branch can
 * carry on with it, shrinking it by friction. A separate pull brings a released view back inside.
 * SmartCameraMove travels by tweens instead, and its cut goes through SetCameraY, which also
 * replaces the stored step.
 */
#include "map/smooth_vertical_scrolling.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/play_manager.h"
#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "map/map_manager.h"
#include "ui/ui_manager.h"

namespace {

// Measured in orthographicSize, half the view's height: at size 5, a move under 20 units glides
// and a longer one cuts.
constexpr float kNearMoveInHalfHeights = 4;
constexpr float kGlideSeconds = 0.75f;
constexpr float kFadeSeconds = 0.375f;
constexpr float kCutOvershootInHalfHeights = 0.5f;

float Clamped(float step) {
    return std::clamp(step, -SmoothVerticalScrolling::MAX_ALLOWED_DELTA_Y, SmoothVerticalScrolling::MAX_ALLOWED_DELTA_Y);
}

// While a popup holds the input or map scrolling is disabled, the camera stays.
bool IsUIModeOn() {
    if (UIManager::instance != nullptr) return UIManager::instance->IsUIModeOn();
    return MapManager::instance != nullptr && MapManager::instance->isScrollingDisabled;
}

}  // namespace

engine::Camera* SmoothVerticalScrolling::Cam() { return engine::Camera::main(); }

// The comparisons are strict, so a view resting exactly on an end counts as inside and is not
// damped.
bool SmoothVerticalScrolling::IsPastAnEnd(float y, float halfHeight) const {
    return y + halfHeight > totalScrollingAreaHeight || y - halfHeight < 0;
}

// The overrun end gives the larger value: with height 20, half-height 5 and y 17 it is max(2, -12)
// = 2, and stiffness 0.3 at fps 1 gives exp(-0.6), about 0.55.
float SmoothVerticalScrolling::RubberBand(float y, float halfHeight, float fps) const {
    const float overshoot = std::max(y + halfHeight - totalScrollingAreaHeight, halfHeight - y);
    return std::exp(-std::abs(overshoot) * stiffnessFactor * fps);
}

void SmoothVerticalScrolling::ManualUpdate() {
    engine::Camera* camera = Cam();
    if (camera == nullptr) return;
    engine::Transform* eye = camera->transform();
    const bool ui = IsUIModeOn();
    const float s = camera->orthographicSize();
    const float fps = PlayManager::fpsFactor();
    const engine::Vec2 pointer = engine::Input::pointerPosition().xy();
    const bool held = engine::Input::GetPointer();
    const auto y = [eye] { return eye->position().y; };
    const auto moveBy = [eye](float step) {
        const engine::Vec3 at = eye->position();
        eye->SetPosition({at.x, at.y + step, at.z});
    };

    // Without this, the first step of a drag would include the gap since the previous one.
    if (engine::Input::GetPointerDown()) oldMouseCache = pointer;
    if (held) {
        freeScrollingOn = false;
        const float screenHeight = static_cast<float>(engine::Display::Height());
        // The view is 2 * s units tall, so at s 5 on a 1000 pixel screen, 100 pixels make 1 unit.
        // Old minus new moves the camera against the pointer.
        deltaY = Clamped(2 * s / screenHeight * (oldMouseCache.y - pointer.y));
        if (IsPastAnEnd(y(), s)) deltaY = Clamped(deltaY * RubberBand(y(), s, fps));
        if (!ui) moveBy(deltaY);
        // Updated in UI mode too, so a finger still down when that mode ends does not cause a
        // jump.
        oldMouseCache = pointer;
    }
    if (!ui) {
        // A step taken past an end is damped once more here, so a drag past
        // an end leaves a twice-damped step to coast on.
        if (IsPastAnEnd(y(), s)) deltaY *= RubberBand(y(), s, fps);
        if (engine::Input::GetPointerUp()) freeScrollingOn = true;
        if (freeScrollingOn) {
            deltaY = Clamped(deltaY * std::pow(freeScrollingFriction, fps));
            moveBy(deltaY);
            if (std::abs(deltaY) < std::numeric_limits<float>::min()) {
                freeScrollingOn = false;
                deltaY = 0;
            }
        }
        // The distance to the resting height shrinks to k of itself: with height 20, s 5, y 17 and
        // k 0.9, the new y is 15 * 0.1 + 0.9 * 17 = 16.8. A held pointer suspends this pull.
        const float k = std::pow(1 - bounceBackSpeed, fps);
        if (y() + s > totalScrollingAreaHeight && !held) moveBy((totalScrollingAreaHeight - s) * (1 - k) + k * y() - y());
        if (y() - s < 0 && !held) moveBy(s * (1 - k) + k * y() - y());
    }
    // Also in UI mode: above the top white, below the bottom blue-grey.
    if (y() + s > totalScrollingAreaHeight) camera->SetBackgroundColor(kAboveTopColor);
    if (y() - s < 0) camera->SetBackgroundColor(kBelowBottomColor);
}

void SmoothVerticalScrolling::OnEnable() {
    engine::Camera* camera = Cam();
    if (camera == nullptr) return;
    // Split at half the scroll height: a view across the middle ends up blue-grey.
    const float y = camera->transform()->position().y;
    const float s = camera->orthographicSize();
    const float middle = totalScrollingAreaHeight / 2;
    if (y + s > middle) camera->SetBackgroundColor(kAboveTopColor);
    if (y - s < middle) camera->SetBackgroundColor(kBelowBottomColor);
}

void SmoothVerticalScrolling::SetCameraY(float yPosition, float ySpeed) {
    if (engine::Camera* camera = Cam()) {
        const engine::Vec3 at = camera->transform()->position();
        camera->transform()->SetPosition({at.x, yPosition, at.z});
    }
    deltaY = ySpeed;
}

void SmoothVerticalScrolling::SmartCameraMove(float yTarget, float timePadding, std::function<void()> OnComplete) {
    engine::Camera* camera = Cam();
    if (camera == nullptr) {
        if (OnComplete) OnComplete();
        return;
    }
    engine::Transform* eye = camera->transform();
    const float s = camera->orthographicSize();
    const float y = eye->position().y;
    auto& tweens = engine::TweenManager::Instance();
    if (std::abs(y - yTarget) < kNearMoveInHalfHeights * s) {
        engine::Sequence glide = tweens.CreateSequence();
        glide.Append(engine::TweenMoveY(eye, yTarget, kGlideSeconds).SetEase(engine::Ease::InOutQuad));
        glide.AppendInterval(timePadding);
        glide.AppendCallback([OnComplete] {
            if (OnComplete) OnComplete();
        });
        return;
    }
    // Far: the camera heads off, the screen fades out, the camera jumps to
    // just short of the target and arrives from the side it was heading.
    const float direction = y < yTarget ? 1.0f : -1.0f;
    // With s 5, a trip from 10 to 100 heads for 12.5, cuts to 97.5 and eases up to 100.
    engine::TweenMoveY(eye, y + kCutOvershootInHalfHeights * s * direction, kFadeSeconds).SetEase(engine::Ease::InQuad);
    const engine::Handle<SmoothVerticalScrolling> self = engine::HandleOf(this);
    // The component or the camera may be gone when the fade runs this, so both are looked up
    // again.
    auto arrive = [self, yTarget, s, direction] {
        SmoothVerticalScrolling* scrolling = self.Get();
        engine::Camera* cam = Cam();
        if (scrolling == nullptr || cam == nullptr) return;
        // The departing tween has to go first, or it would compete with the arrival for the same
        // transform.
        engine::TweenManager::Instance().KillTarget(cam->transform());
        scrolling->SetCameraY(yTarget - kCutOvershootInHalfHeights * s * direction, 0);
        engine::TweenMoveY(cam->transform(), yTarget, kFadeSeconds).SetEase(engine::Ease::OutQuad);
    };
    if (UIManager::instance != nullptr) {
        UIManager::instance->DoOverlayFadeInOutWithAction(arrive, OnComplete, timePadding, kFadeSeconds);
    } else {
        // With no overlay the cut happens at once; the delay covers the arrival tween, then the
        // padding.
        arrive();
        engine::TweenManager::Instance().DelayedCall(kFadeSeconds + timePadding, [OnComplete] {
            if (OnComplete) OnComplete();
        });
    }
}
