/*
 * Opens the gift box screen on the modal canvas and keeps the map from scrolling until the box is
 * claimed. uiGiftBox tracks the current screen, and an earlier one is destroyed before a new one
 * is made. Scrolling is locked just before the screen is set up and released by the claim
 * callback, after the caller's OnClaim has run.
 */
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "map/map_manager.h"
#include "screens/ui_gift_box_script.h"
#include "ui/ui_manager.h"

namespace {

void SetMapScrollingDisabled(bool disabled) {
    if (MapManager::instance != nullptr) MapManager::instance->isScrollingDisabled = disabled;
}

}  // namespace

void UIManager::ShowGiftBoxScreen(const RewardItemGroup& rewardGroup, std::function<void()> OnClaim,
                                  const RewardStringEnum& rewardItemType) {
    if (engine::GameObject* earlier = uiGiftBox.Get()) engine::Object::Destroy(earlier);
    engine::Canvas* modal = uiCanvasModal.Get();
    // Without a canvas nothing is instantiated, so one null check below covers both a missing
    // canvas and a failed instantiation.
    engine::GameObject* screen = modal != nullptr ? engine::Templates::Instantiate(uiGiftBoxPrefab) : nullptr;
    uiGiftBox = engine::HandleOf(screen);
    if (screen == nullptr) {
        // A box nobody could see would never be claimed: the claim goes on.
        engine::Log::Error(
            "The gift box screen cannot be shown in this scene; its contents are claimed at once");
        // Scrolling is not locked yet at this point, so returning leaves nothing to undo.
        if (OnClaim) OnClaim();
        return;
    }
    screen->transform()->SetParent(modal->transform(), false);
    SetMapScrollingDisabled(true);
    screen->GetComponent<UIGiftBoxScript>()->Setup(
        rewardGroup,
        [OnClaim = std::move(OnClaim)] {
            if (OnClaim) OnClaim();
            SetMapScrollingDisabled(false);
        },
        rewardItemType);
}
