/*
 * Runs the cloud barrier at the top of the map's scrolling area: its speech bubble, its lock and
 * the opening animation. The Setup overloads fill an InitData and hand it to Initialize, which
 * dresses the barrier for one display mode and remembers the data. Update then refreshes the text
 * and, outside the animation, fits bubble and lock to the camera. To open,
 * InitializeOpenLockAnimation must come first, as it lowers the barrier and stops scrolling;
 * OpenLockAnimation then chains camera move, unlocking, rise and camera return, and restores the
 * remembered setup at the end.
 */
#include "map/cloud_barrier_script.h"

#include <cmath>

#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/helper.h"
#include "frame/sound_manager.h"
#include "frame/vibration_manager.h"
#include "map/map_manager.h"
#include "map/smooth_vertical_scrolling.h"
#include "screens/prompt_popups.h"

namespace {

constexpr float kMissingStarsCloudAlpha = 0.875f;
constexpr float kBubbleHideSeconds = 0.25f;
constexpr float kBubbleSoftCap = 1.2f;
constexpr float kLockWobbleDegrees = 5;
constexpr float kLockWobbleRate = 2.5f;
constexpr float kPunch = 0.05f;
constexpr float kPunchSeconds = 0.25f;
constexpr int kHapticSuccess = 4;
constexpr float kRiseDelay = 0.75f;
constexpr float kRiseSeconds = 1;
constexpr float kBubbleBackDelay = 0.5f;
constexpr float kBubbleBackSeconds = 0.2f;
constexpr float kCameraPadding = 0.25f;

void PlaySingle(const std::string& clip) {
    if (SoundManager::instance != nullptr && !clip.empty()) SoundManager::instance->PlaySingle(engine::AudioClips::Get(clip));
}

}  // namespace

// A wait of 0 means the levels are ready, and -1 is shown like a wait of kFarAwaySeconds or more;
// other values go into the remaining-time text.
std::string CloudBarrierScript::CountdownText(int seconds) {
    if (seconds == 0) return "Tap to Reload!";
    if (seconds == -1 || seconds >= kFarAwaySeconds) return "New Levels Coming Soon!";
    return "New levels in " + Helper::GetFormattedTimeRemaining(seconds, "Finished", true);
}

void CloudBarrierScript::Awake() { cam = engine::HandleOf(engine::Camera::main()); }

void CloudBarrierScript::OnEnable() {
    if (MapManager::instance != nullptr) scrollingScript = engine::HandleOf(MapManager::instance->GetScrollingScript());
}

void CloudBarrierScript::Setup(int missingStars) {
    InitData data;
    data.mode = DisplayMode::MISSING_STARS_COUNTER;
    data.missingStars = missingStars;
    Initialize(data, true);
}

void CloudBarrierScript::Setup(const std::string& message) {
    InitData data;
    data.mode = DisplayMode::CUSTOM_MESSAGE;
    data.message = message;
    Initialize(data, true);
}

void CloudBarrierScript::Setup(std::function<int()> secondsRemainingToNextWorld) {
    InitData data;
    data.mode = DisplayMode::NEW_WORLD_PUBLISH_COUNTDOWN;
    data.GetSecondsRemainingToNextWorld = std::move(secondsRemainingToNextWorld);
    Initialize(data, true);
}

void CloudBarrierScript::SetCloudAlpha(float alpha) {
    if (engine::Image* image = clouds.Get()) image->SetColor(engine::Color{1, 1, 1, alpha});
}

void CloudBarrierScript::SetSpeechText(const std::string& text) {
    if (engine::Text* label = speechBubbleText.Get()) label->SetText(text);
}

// Old listeners go first, so repeated calls to Initialize leave one popup per tap.
void CloudBarrierScript::ShowInfoPopupOnTap(bool reloadWhenReady) {
    engine::Button* button = infoButton.Get();
    if (button == nullptr) return;
    button->onClick().RemoveAllListeners();
    const engine::Handle<CloudBarrierScript> self = engine::HandleOf(this);
    button->onClick().AddListener([self, reloadWhenReady] {
        CloudBarrierScript* barrier = self.Get();
        if (barrier == nullptr) return;
        // Asked at the tap, not when the listener is set, so a countdown that has reached 0 by
        // then gives the popup its reload form.
        const bool reload = reloadWhenReady && barrier->GetSecondsRemainingToNextWorld &&
                            barrier->GetSecondsRemainingToNextWorld() == 0;
        PromptPopups::ShowCloudBarrierInfoPopup(reload);
    });
}

// With overwriteInitValue false the look changes but initValue keeps the previous setup; the
// opening animation uses that to show a star counter for a while and return afterwards.
void CloudBarrierScript::Initialize(const InitData& data, bool overwriteInitValue) {
    currentDisplayMode = data.mode;
    const auto show = [](const engine::Handle<engine::GameObject>& object, bool shown) {
        if (engine::GameObject* o = object.Get()) o->SetActive(shown);
    };
    switch (data.mode) {
        case DisplayMode::MISSING_STARS_COUNTER:
            SetCloudAlpha(kMissingStarsCloudAlpha);
            SetSpeechText("Collect");
            show(speechBubbleStarInfo, true);
            counterValue = data.missingStars;
            // The buffer holds the stars already hit off the counter: 5 missing and a buffer of -3
            // show 2.
            if (engine::Text* count = speechBubbleStarCount.Get()) count->SetText(std::to_string(data.missingStars + counterValueBuffer));
            ShowInfoPopupOnTap(false);
            show(clockSymbol, false);
            break;
        case DisplayMode::NEW_WORLD_PUBLISH_COUNTDOWN:
            SetCloudAlpha(1);
            SetSpeechText("");
            show(speechBubbleStarInfo, false);
            GetSecondsRemainingToNextWorld = data.GetSecondsRemainingToNextWorld;
            ShowInfoPopupOnTap(true);
            show(clockSymbol, true);
            break;
        case DisplayMode::CUSTOM_MESSAGE:
            SetCloudAlpha(1);
            SetSpeechText(data.message);
            show(speechBubbleStarInfo, false);
            ShowInfoPopupOnTap(false);
            show(clockSymbol, true);
            break;
        default:
            engine::Log::Error("Incorrect cloud barrier mode");
            return;
    }
    if (overwriteInitValue) initValue = data;
}

void CloudBarrierScript::Update() {
    if (currentDisplayMode == DisplayMode::MISSING_STARS_COUNTER) {
        const int shown = counterValue + counterValueBuffer;
        if (engine::Text* count = speechBubbleStarCount.Get()) count->SetText(std::to_string(shown));
        // The flag lets the shrink start once; FollowTheView then leaves the bubble alone, as it
        // would otherwise set the scale again.
        if (shown <= 0 && !isSpeechBubbleHidden) {
            if (engine::GameObject* bubble = speechBubble.Get()) {
                engine::TweenScale(bubble->transform(), 0, kBubbleHideSeconds).SetEase(engine::Ease::OutQuad);
            }
            isSpeechBubbleHidden = true;
        }
    }
    // Refreshes about once a second by counting frames: with a target rate of 60, when
    // frameCounter is 0, 60, 120. The max keeps a rate of 0 from becoming a division by zero.
    if (currentDisplayMode == DisplayMode::NEW_WORLD_PUBLISH_COUNTDOWN && !isAnimating && GetSecondsRemainingToNextWorld &&
        frameCounter % std::max(1, Helper::GetDeviceTargetFrameRate()) == 0) {
        SetSpeechText(CountdownText(GetSecondsRemainingToNextWorld()));
    }
    if (!isAnimating) FollowTheView();
    ++frameCounter;
}

void CloudBarrierScript::FollowTheView() {
    const engine::Camera* camera = cam.Get();
    const SmoothVerticalScrolling* scrolling = scrollingScript.Get();
    if (camera == nullptr || scrolling == nullptr) return;
    const float top = camera->transform()->position().y + camera->orthographicSize();
    const float h = scrolling->totalScrollingAreaHeight;
    if (engine::GameObject* bubble = speechBubble.Get(); bubble != nullptr && !isSpeechBubbleHidden) {
        if (top < h - kBubbleGrowth) {
            bubble->SetActive(false);
        } else {
            bubble->SetActive(true);
            // Grows from 0 at kBubbleGrowth below the top of the scrolling area to 1 at the top
            // itself; halfway gives 0.5.
            float f = (top - (h - kBubbleGrowth)) / kBubbleGrowth;
            // Kept before the cap below; OpenLockAnimation scales the bubble back to this value.
            speechBubbleScalingFactor = f;
            // Past 1 the growth flattens towards kBubbleSoftCap without a jump: f = 1 would give
            // 1.2 - 0.2 = 1, and f = 2 gives about 1.194.
            if (f > 1) f = kBubbleSoftCap - 0.2f * std::pow(f, -5.0f);
            bubble->transform()->SetLocalScale({f, f, f});
        }
    }
    if (engine::GameObject* lock = lockSymbol.Get()) {
        if (top < h - kLockReach) {
            lock->SetActive(false);
        } else {
            lock->SetActive(true);
            // The max keeps the lock upright until the view passes the top; 0.2 units beyond it,
            // the sine of 0.5 tilts it by about -2.4 degrees.
            lock->transform()->SetLocalEulerZ(-kLockWobbleDegrees * std::sin(std::max((top - h) * kLockWobbleRate, 0.0f)));
        }
    }
}

void CloudBarrierScript::HitCounterWithOneStar() {
    if (currentDisplayMode != DisplayMode::MISSING_STARS_COUNTER) return;
    if (engine::GameObject* panel = lockPanel.Get()) {
        // Ends a punch still running before the next starts, so quick hits do not pile up on the
        // scale.
        engine::TweenManager::Instance().KillTarget(panel->transform(), true);
        engine::TweenPunchScale(panel->transform(), {kPunch, kPunch, kPunch}, kPunchSeconds, 1, 1);
    }
    counterValueBuffer -= 1;
}

void CloudBarrierScript::InitializeOpenLockAnimation(float worldHeight, int missingStars) {
    InitData shown;
    shown.mode = DisplayMode::MISSING_STARS_COUNTER;
    shown.missingStars = missingStars;
    Initialize(shown, false);
    // Initialize has just thinned the clouds for the star counter; a barrier set up for another
    // mode keeps its full clouds.
    if (initValue.mode != DisplayMode::MISSING_STARS_COUNTER) SetCloudAlpha(1);
    if (engine::Camera* camera = cam.Get(); camera != nullptr && MapManager::instance != nullptr) {
        engine::Transform* eye = camera->transform();
        // Saved before the camera is lowered, so returnCamera ends where the player was looking.
        yReturnTo = eye->position().y;
        const MapManager& map = *MapManager::instance;
        // The centre height at which the view's upper edge is kLockReach above that world's top.
        // With a top of 40 and a half height of 5 that is 35 plus kLockReach; the min below can
        // lower the camera but not raise it.
        const float highest = map.GetWorldTopDistanceFromMapBottom(map.GetHighestAvailableWorld() - 1) -
                              camera->orthographicSize() + kLockReach;
        const engine::Vec3 at = eye->position();
        eye->SetPosition({at.x, std::min(at.y, highest), at.z});
    }
    const engine::Vec3 at = transform()->position();
    // The drop is undone by the rise in OpenLockAnimation, so both calls need the same
    // worldHeight.
    transform()->SetPosition({at.x, at.y - worldHeight, at.z});
    isAnimating = true;
    if (MapManager::instance != nullptr) MapManager::instance->isScrollingDisabled = true;
}

void CloudBarrierScript::OpenLockAnimation(float worldHeight, std::function<void()> OnComplete) {
    SmoothVerticalScrolling* scrolling = scrollingScript.Get();
    const engine::Handle<CloudBarrierScript> self = engine::HandleOf(this);
    PlaySingle(cameraTransitionIn);
    // OnComplete runs while scrolling is still off and before the setup is restored, so a Setup
    // call made inside it replaces initValue and is what the last line applies.
    auto finish = [self, OnComplete] {
        CloudBarrierScript* barrier = self.Get();
        if (barrier == nullptr) return;
        barrier->isAnimating = false;
        if (OnComplete) OnComplete();
        if (MapManager::instance != nullptr) MapManager::instance->isScrollingDisabled = false;
        barrier->Initialize(barrier->initValue, true);
    };
    auto returnCamera = [self, finish] {
        CloudBarrierScript* barrier = self.Get();
        if (barrier == nullptr) return;
        PlaySingle(barrier->cameraTransitionOut);
        if (SmoothVerticalScrolling* s = barrier->scrollingScript.Get()) {
            s->SmartCameraMove(barrier->yReturnTo, kCameraPadding, finish);
        } else {
            finish();
        }
    };
    auto unlock = [self, worldHeight, returnCamera] {
        CloudBarrierScript* barrier = self.Get();
        if (barrier == nullptr) return;
        if (!barrier->ps.empty()) engine::Templates::Instantiate(barrier->ps, barrier->transform()->position());
        if (engine::Animator* animator = barrier->lockAnimator.Get()) animator->SetTrigger("Unlock");
        if (VibrationManager::instance != nullptr) VibrationManager::instance->TriggerFeedback(kHapticSuccess);
        PlaySingle(barrier->lockOpen);
        engine::Transform* t = barrier->transform();
        // Times from the unlock: the rise starts at 0.75 s and ends at 1.75 s with the "Lock"
        // trigger, the bubble returns at 2.25 s and the camera leaves at 2.45 s.
        engine::Sequence rise = engine::TweenManager::Instance().CreateSequence();
        rise.AppendInterval(kRiseDelay);
        rise.Append(engine::TweenMoveY(t, t->position().y + worldHeight, kRiseSeconds).SetEase(engine::Ease::InOutQuad));
        rise.AppendCallback([self] {
            CloudBarrierScript* b = self.Get();
            if (b == nullptr) return;
            if (engine::Animator* animator = b->lockAnimator.Get()) animator->SetTrigger("Lock");
        });
        rise.AppendInterval(kBubbleBackDelay);
        rise.AppendCallback([self] {
            CloudBarrierScript* b = self.Get();
            if (b == nullptr) return;
            if (engine::GameObject* bubble = b->speechBubble.Get()) {
                engine::TweenScale(bubble->transform(), b->speechBubbleScalingFactor, kBubbleBackSeconds);
            }
        });
        // The bubble's tween runs outside the sequence, so this interval makes the camera wait for
        // it.
        rise.AppendInterval(kBubbleBackSeconds);
        rise.AppendCallback(returnCamera);
    };
    // The barrier's own position is the lowered one here, so the camera moves to it before the
    // lock opens.
    if (scrolling != nullptr) {
        scrolling->SmartCameraMove(transform()->position().y, kCameraPadding, unlock);
    } else {
        unlock();
    }
}
