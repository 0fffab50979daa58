#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/play_manager.h"
#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/testing/headless_game.h"
#include "events/reward_manager.h"
#include "frame/firebase_helper.h"
#include "frame/helper.h"
#include "frame/sound_manager.h"
#include "frame/vibration_manager.h"
#include "map/map_manager.h"
#include "screens/ui_gift_box_script.h"
#include "progress/progress_manager.h"
#include "ui/ui_button.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace ui_testing {

inline void ResetShellStatics() {
    UIManager::ResetRunState();
    UIPopupScript::ResetRunState();
    UIButton::ResetRunState();
    RewardManager::ResetRunState();
    ProgressManager::ResetRunState();
    SoundManager::ResetRunState();
    VibrationManager::ResetRunState();
    MapManager::ResetRunState();
    FirebaseHelper::ResetRunState();
    Helper::ResetRunState();
    // The booster row asks the play controller which boosters are offered.
    PlayManager::ResetRunState();
}

// A fresh run at 540 x 960 with a main camera, the UI manager, the reward
// catalogue and a scene's canvases and popup panel, as a scene set-up makes
// them. Frames run at a fixed 60 per second on a manual clock.
class UIShellTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60;

    UIShellTest() {
        engine::Log::SetStderrEnabled(false);
        ResetShellStatics();
        engine::SortingLayers::Define({"Default", "SpecialFX", "UIDefault", "UIPopup"});
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->transform()->SetPosition({0, 0, -10});
        eye->AddComponent<engine::Camera>()->SetOrthographicSize(13.653333f);
        engine::GameObject::Create("VibrationManager")->AddComponent<VibrationManager>();
        engine::GameObject::Create("RewardManager")->AddComponent<RewardManager>();
        manager = engine::GameObject::Create("GameManager")->AddComponent<UIManager>();
    }
    ~UIShellTest() override { ResetShellStatics(); }

    // The scene set-up's canvases and popup, ready after one frame.
    void InitializeScene(bool playScene = false) {
        manager->InitializeCanvas(playScene);
        popup = UIPopupScript::Instance();
        game.Step();
    }

    std::shared_ptr<PopupDetails> ShowAndSettle(std::shared_ptr<PopupDetails> details) {
        popup->ShowPopup(details, 0, 0, 0.4f);
        game.StepSeconds(1.0);
        return details;
    }

    // The pointer goes down and up over an object's centre, a frame apart.
    void Tap(const engine::GameObject* object) {
        const engine::Vec2 screen = ScreenCentre(object);
        Pointer(engine::PointerEvent::Kind::Down, screen);
        Pointer(engine::PointerEvent::Kind::Up, screen);
    }
    void Pointer(engine::PointerEvent::Kind kind, engine::Vec2 screen) {
        engine::Input::Queue({kind, screen.x, static_cast<float>(engine::Display::Height()) - screen.y});
        game.Step();
    }
    static engine::Vec2 ScreenCentre(const engine::GameObject* object) {
        const auto* rect = object->GetComponent<engine::RectTransform>();
        rect->SyncAncestry();
        const auto corners = rect->GetWorldCorners();
        const engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
        const engine::Canvas* canvas = object->GetComponentInParent<engine::Canvas>(true);
        return canvas->WorldToScreen(centre);
    }
    static bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

    // Opens the gift box that a wrapped claim shows and claims it once the
    // contents have landed.
    void OpenAndClaimBox() {
        engine::GameObject* screen = manager->uiGiftBox.Get();
        ASSERT_NE(screen, nullptr);
        game.StepSeconds(0.8);
        Pointer(engine::PointerEvent::Kind::Down, {270, 480});
        Pointer(engine::PointerEvent::Kind::Up, {270, 480});
        game.StepSeconds(2);
        auto* box = screen->GetComponent<UIGiftBoxScript>();
        ASSERT_TRUE(box->claimButton->activeInHierarchy());
        Tap(box->claimButton);
    }

    engine::testing::HeadlessGame game;
    UIManager* manager = nullptr;
    UIPopupScript* popup = nullptr;
};

}  // namespace ui_testing
