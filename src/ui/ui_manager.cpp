/*
 * Holds the UI singleton and builds the canvases, blockers and fade overlay that screens are
 * placed on. Awake claims the instance and registers assets; InitializeCanvas then creates the
 * canvases and the popup, choosing scaling and margins from the camera's aspect. Scene objects are
 * kept as handles and checked for null on use, since they can vanish while the manager lives on.
 * Input queries and sound helpers read other singletons and tolerate their absence.
 */
#include "ui/ui_manager.h"

#include <algorithm>

#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/device/display.h"
#include "engine/device/url.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "frame/helper.h"
#include "frame/sound_manager.h"
#include "map/map_manager.h"
#include "ui/ui_blocker_script.h"
#include "ui/ui_canvas_script.h"
#include "ui/ui_popup_script.h"

UIManager* UIManager::instance = nullptr;

namespace {

// Falls back to the display size when there is no main camera; the height is raised to at least 1
// so the division cannot be by zero.
float MainCameraAspect() {
    if (const engine::Camera* camera = engine::Camera::main()) return camera->aspect();
    const float height = static_cast<float>(std::max(engine::Display::Height(), 1));
    return static_cast<float>(engine::Display::Width()) / height;
}

}  // namespace

void UIManager::ResetRunState() {
    instance = nullptr;
}

void UIManager::Awake() {
    // A second manager logs an error and stops here, leaving the first one's instance and link
    // handler in place.
    if (instance != nullptr && instance != this) {
        engine::Log::Error("Two instances of UIManager found!");
        return;
    }
    instance = this;
    RegisterAssets();
    // A link the desktop cannot open would otherwise leave the player
    // tapping with nothing happening.
    engine::Url::SetFailureHandler([](const std::string&) {
        // Looks the instance up at call time instead of capturing this, so a failure reported
        // after the manager is gone does nothing.
        if (instance != nullptr) instance->ShowOverlayMessage(std::string(kLinkNotOpenedMessage));
    });
}

void UIManager::OnDestroy() {
    // A duplicate being destroyed must not clear the real manager's instance or handler.
    if (instance != this) return;
    instance = nullptr;
    engine::Url::SetFailureHandler(nullptr);
}

// Rises linearly from 0 at 0.5625 (9:16) to 0.5 at 0.75 (3:4) and is clamped outside that range.
// An aspect of 0.65625 is halfway, giving 0.09375 * 0.5 / 0.1875 = 0.25.
float UIManager::CanvasMatchForAspect(float aspect) {
    if (aspect <= 0.5625f) return 0;
    if (aspect <= 0.75f) return (aspect - 0.5625f) * 0.5f / 0.1875f;
    return 0.5f;
}

float UIManager::SafeMarginForAspect(float aspect) {
    // The single-precision value just above 0.61875.
    constexpr float kFormulaFrom = 0.61875004f;
    // At 0.64 this gives (2400 - 2048) / 2 = 176, and at 0.75 exactly 0; the max keeps wider
    // screens from going negative. Narrower aspects use the helper's margin instead.
    if (aspect > kFormulaFrom) return std::max((1536.0f / aspect - 2048.0f) * 0.5f, 0.0f);
    return Helper::GetSafeMarginHeightInPixels();
}

engine::Canvas* UIManager::CreateCanvas(const std::string& name, const std::string& sortingLayer, float planeDistance,
                                        std::optional<float> match) {
    engine::GameObject* object = engine::Templates::Instantiate(uiCanvasPrefab);
    if (object == nullptr) return nullptr;
    object->SetName(name);
    auto* canvas = object->GetComponent<engine::Canvas>();
    canvas->SetWorldCamera(engine::Camera::main());
    canvas->SetSortingLayerName(sortingLayer);
    canvas->SetPlaneDistance(planeDistance);
    // Without a match the scaler keeps the value its template came with.
    if (match) object->GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(*match);
    return canvas;
}

// Plane distances fall from 50 for the main canvas to 20 for the background, so depth alone does
// not put the background behind; it has its own sorting layer and order. Only the main and
// background canvases receive the safe margin, and only when the caller asks for it.
void UIManager::InitializeCanvas(bool usePlaySceneSafeMargins) {
    const float aspect = MainCameraAspect();
    const float match = CanvasMatchForAspect(aspect);
    const float margin = SafeMarginForAspect(aspect);
    const auto applyMargin = [&](engine::Canvas* canvas) {
        if (!usePlaySceneSafeMargins || canvas == nullptr) return;
        if (auto* script = canvas->GetComponent<UICanvasScript>()) script->SetSafeMargin(margin);
    };
    uiCanvas = engine::HandleOf(CreateCanvas("UICanvas", "UIDefault", 50, match));
    applyMargin(uiCanvas.Get());
    uiCanvasNonscaled = engine::HandleOf(CreateCanvas("UICanvasNonscaled", "UIDefault", 40, std::nullopt));
    uiCanvasPopup = engine::HandleOf(CreateCanvas("UICanvasPopup", "UIPopup", 30, match));
    uiCanvasModal = engine::HandleOf(CreateCanvas("uiCanvasModal", "UIPopup", 25, std::nullopt));
    engine::Canvas* background = CreateCanvas("UICanvasBackground", "Default", 20, match);
    if (background != nullptr) background->SetSortingOrder(-10);
    uiCanvasBackground = engine::HandleOf(background);
    applyMargin(background);

    engine::Canvas* popupCanvas = uiCanvasPopup.Get();
    // The popup and its blocker are children of this canvas, so neither is made without it.
    if (popupCanvas == nullptr) return;
    engine::GameObject* exPopup = engine::Templates::Instantiate(uiBlockerExPopupPrefab, popupCanvas->transform());
    if (exPopup != nullptr) exPopup->SetActive(false);
    uiBlockerExPopup = engine::HandleOf(exPopup);
    engine::GameObject* popupObject = engine::Templates::Instantiate(uiPopupPrefab, popupCanvas->transform());
    if (popupObject == nullptr) return;
    if (auto* popup = popupObject->GetComponent<UIPopupScript>()) popup->Initialize();
    // Keeps the popup after the blocker created just above among the canvas's children.
    popupObject->transform()->SetAsLastSibling();
}

bool UIManager::IsPointerOverUIObject(const engine::Canvas* canvas, engine::Vec2 screenPosition) {
    if (canvas == nullptr) return false;
    return engine::EventSystem::IsPointerOverUI(canvas, screenPosition);
}

bool UIManager::IsMouseOverUI(engine::Vec3 screenPosition) const {
    // Tests the main canvas only; widgets on the other canvases do not count.
    return IsPointerOverUIObject(uiCanvas.Get(), {screenPosition.x, screenPosition.y});
}

// True while the popup is modal or the map has scrolling disabled; either one is enough.
bool UIManager::IsUIModeOn() const {
    const UIPopupScript* popup = UIPopupScript::popup;
    if (popup != nullptr && popup->IsModalModeOn()) return true;
    return MapManager::instance != nullptr && MapManager::instance->isScrollingDisabled;
}

void UIManager::SetBlocker(bool status, bool makeInvisible) {
    engine::GameObject* blocker = uiBlocker.Get();
    if (status) {
        // A live blocker is reused as it is, so makeInvisible has no effect on it. One already
        // marked for destruction counts as gone and is replaced.
        if (blocker != nullptr && !blocker->destroyRequested()) return;
        blocker = engine::Templates::Instantiate(uiBlockerPrefab);
        if (blocker == nullptr) return;
        blocker->transform()->SetAsLastSibling();
        if (makeInvisible) {
            // Still catches every touch, just unseen.
            for (engine::Image* image : blocker->GetComponentsInChildren<engine::Image>(true)) image->SetAlpha(0);
        }
        uiBlocker = engine::HandleOf(blocker);
        return;
    }
    if (blocker == nullptr || blocker->destroyRequested()) return;
    if (auto* script = blocker->GetComponent<UIBlockerScript>()) script->Remove();
    // Forgetting the handle at once lets the next request create a new blocker even if the old one
    // is still being removed.
    uiBlocker = {};
}

void UIManager::SetBlockerExPopup(bool status) {
    if (engine::GameObject* blocker = uiBlockerExPopup.Get()) blocker->SetActive(status);
}

// Fades to black, runs Action while the screen is covered, fades back, waits, then hides the
// overlay and runs OnComplete. With a fade of 0.5 and a wait of 1, Action runs at 0.5 and
// OnComplete at 2 seconds. If the overlay cannot be created, neither callback runs.
void UIManager::DoOverlayFadeInOutWithAction(std::function<void()> Action, std::function<void()> OnComplete,
                                             float waitTimeBeforeOnComplete, float fadeDuration) {
    engine::GameObject* overlay = uiOverlayFadeInOut.Get();
    if (overlay == nullptr) {
        overlay = engine::Templates::Instantiate(uiOverlayFadeInOutPrefab);
        if (overlay == nullptr) return;
        uiOverlayFadeInOut = engine::HandleOf(overlay);
    }
    overlay->SetActive(true);
    auto* image = overlay->GetComponentInChildren<engine::Image>(true);
    if (image == nullptr) return;
    image->SetColor({0, 0, 0, 0});
    engine::TweenManager& tweens = engine::TweenManager::Instance();
    tweens.KillTarget(image);
    // Finds a sequence still running from an earlier call by the target set at the end, so two
    // fades never drive the same image.
    tweens.KillTarget(overlay);
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.Append(engine::TweenFade(image, 1, fadeDuration))
        .AppendCallback([Action] {
            if (Action) Action();
        })
        .Append(engine::TweenFade(image, 0, fadeDuration))
        .AppendInterval(waitTimeBeforeOnComplete)
        .AppendCallback([overlay, OnComplete] {
            // Hidden before OnComplete, so a new fade started from there is not switched off
            // again.
            overlay->SetActive(false);
            if (OnComplete) OnComplete();
        });
    // The link ties the sequence to the overlay's lifetime, which the raw pointers captured above
    // rely on.
    sequence.SetTarget(overlay).SetLink(engine::HandleOf(static_cast<engine::Object*>(overlay)));
}

void UIManager::PlayLong(std::string_view clip) const {
    // An empty clip name means no sound and is skipped before the lookup.
    if (SoundManager::instance == nullptr || clip.empty()) return;
    SoundManager::instance->PlaySingleLong(engine::AudioClips::Get(clip));
}

void UIManager::PlaySingle(std::string_view clip, float volumeScale) const {
    if (SoundManager::instance == nullptr || clip.empty()) return;
    SoundManager::instance->PlaySingle(engine::AudioClips::Get(clip), volumeScale);
}

void UIManager::PlayClickSound() const {
    PlayLong(clickClip);
}
