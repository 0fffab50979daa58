/*
 * Shows the selling screens by opening them through the game's own managers instead of filling
 * popup records. Every page first calls RemoveStarterPackButton; the pass and starter pack pages
 * then prepare the progress, and only after that does the screen open. Each pass page sets the
 * state it needs, so they don't depend on the order of visits.
 */
#include "ui/ui_gallery_purchase_pages.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/rect_transform.h"
#include "progress/progress_manager.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"
#include "ui/ui_starter_pack_button_script.h"

namespace {

constexpr const char* kStarterPackButtonName = "GalleryStarterPackButton";

// Each page starts clean: no starter pack button, and no gift box of the
// page before, which stays over everything until its claim.
void RemoveStarterPackButton() {
    // Done before the manager is tested, since finding the button by name needs no manager.
    if (engine::GameObject* button = engine::GameObject::Find(kStarterPackButtonName)) engine::Object::Destroy(button);
    if (UIManager::instance == nullptr) return;
    if (engine::GameObject* box = UIManager::instance->uiGiftBox.Get()) engine::Object::Destroy(box);
}

void Shop() {
    RemoveStarterPackButton();
    if (UIManager::instance != nullptr) UIManager::instance->ShowShopScreen(true, true, true);
}

void PassOffer() {
    RemoveStarterPackButton();
    if (ProgressManager* progress = ProgressManager::Instance()) {
        // The gallery's own progress: a pass that ended a minute ago.
        progress->progress.bubblePassValidUntilTimestamp = progress->progress.bubblePassPurchaseTimestamp = 0;
        // Saved before the popup opens, so the cleared stamps are in the file as well as in
        // memory.
        progress->WriteProgressToFile();
    }
    if (UIManager::instance != nullptr) UIManager::instance->ShowBubblePassPopup();
}

void PassRunning() {
    RemoveStarterPackButton();
    if (ProgressManager* progress = ProgressManager::Instance()) progress->GrantBubblePass();
    if (UIManager::instance != nullptr) UIManager::instance->ShowBubblePassPopup();
}

// The button as the map's side panel shows it, at the top left, and its offer.
void StarterPack() {
    RemoveStarterPackButton();
    UIManager* manager = UIManager::instance;
    ProgressManager* progress = ProgressManager::Instance();
    engine::Canvas* canvas = manager != nullptr ? manager->GetUICanvas() : nullptr;
    if (canvas == nullptr || progress == nullptr) return;
    // Stamped only while the value is 0, so later visits keep the first time.
    if (progress->GetStarterPackFirstShowedTimestamp() == 0) progress->SetStarterPackFirstShowedTimestamp();
    engine::GameObject* button = engine::Templates::Instantiate(manager->uiStarterPackButtonPrefab, canvas->transform());
    if (button == nullptr) return;
    // RemoveStarterPackButton searches for this name; without it, each visit would leave another
    // button on the canvas.
    button->SetName(kStarterPackButtonName);
    if (auto* rect = button->GetComponent<engine::RectTransform>()) {
        // Both anchors sit in the top left corner, so the offset below means 150 to the right and
        // 330 down.
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetAnchoredPosition({150, -330});
    }
    if (auto* script = button->GetComponent<UIStarterPackButtonScript>()) script->Setup();
    UIStarterPackButtonScript::ShowStatusPopup(nullptr);
}

}  // namespace

std::vector<UIGalleryPage> UIGalleryPurchasePages() {
    return {
        {"Shop", Shop},
        {"Pass offer", PassOffer},
        {"Pass running", PassRunning},
        {"Starter pack", StarterPack},
    };
}
