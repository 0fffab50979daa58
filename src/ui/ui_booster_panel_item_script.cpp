#include "ui/ui_booster_panel_item_script.h"

#include <string>

#include "frame/helper.h"
#include "ui/ui_button.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace {

void Show(engine::GameObject* part, bool on) {
    if (part != nullptr) part->SetActive(on);
}

void Overlay(const std::string& message) {
    if (UIManager::instance != nullptr) UIManager::instance->ShowOverlayMessage(message);
}

int SecondsRemaining(const UIBoosterPanelItem& item) {
    return item.GetInfinityModeSecondsRemaining ? item.GetInfinityModeSecondsRemaining() : 0;
}

bool InfinityMode(const UIBoosterPanelItem& item) {
    return item.IsInfinityMode && item.IsInfinityMode();
}

}  // namespace

void UIBoosterPanelItemScript::Setup(const UIBoosterPanelItem& item) {
    if (button == nullptr) return;
    button->onClick().RemoveAllListeners();
    currentItem = item;
    // Several slots can be ticked in quick succession.
    if (auto* feel = button->gameObject()->GetComponent<UIButton>()) feel->SetExcludeFromClickTimeouts();

    if (currentItem.HighlightItem && currentItem.HighlightItem()) {
        HighlightWithCover();
    } else {
        RemoveHighlight();
    }
    if (symbol != nullptr) symbol->SetSprite(currentItem.symbol.value_or(""));

    const engine::Handle<UIBoosterPanelItemScript> self = engine::HandleOf(this);
    if (currentItem.isLocked) {
        DrawLocked();
        button->onClick().AddListener([self] {
            if (UIBoosterPanelItemScript* slot = self.Get())
                Overlay(slot->currentItem.lockedMessage.value_or(""));
        });
    } else if (InfinityMode(currentItem)) {
        DrawInfinity();
        button->onClick().AddListener([self] {
            if (UIBoosterPanelItemScript* slot = self.Get())
                Overlay(
                    "Unlimited for " +
                    Helper::GetFormattedTimeRemaining(SecondsRemaining(slot->currentItem), "0 sec", false) +
                    "!");
        });
    } else if (!currentItem.GetQuantity || currentItem.GetQuantity() == 0) {
        DrawNormal();
        button->onClick().AddListener([self] {
            UIBoosterPanelItemScript* slot = self.Get();
            if (slot != nullptr && slot->currentItem.BoosterPurchasePopup)
                slot->currentItem.BoosterPurchasePopup();
        });
    } else {
        DrawNormal();
        RenderSelection(currentItem);
        button->onClick().AddListener([self] {
            UIBoosterPanelItemScript* slot = self.Get();
            if (slot == nullptr) return;
            // A copy: the selection events may rebuild the popup and this slot with it.
            const UIBoosterPanelItem item = slot->currentItem;
            slot->ToggleSelection(item);
            if ((slot = self.Get()) != nullptr) slot->RenderSelection(item);
        });
    }
}

void UIBoosterPanelItemScript::HighlightWithCover() {
    Highlight();
    const engine::Handle<UIBoosterPanelItemScript> self = engine::HandleOf(this);
    const auto dismiss = [self] {
        if (UIPopupScript* popup = UIPopupScript::Instance()) popup->RemoveActionButtonCover();
        if (UIBoosterPanelItemScript* slot = self.Get()) slot->RemoveHighlight();
    };
    if (UIPopupScript* popup = UIPopupScript::Instance())
        popup->AddActionButtonCover(currentItem.tutorialText.value_or(""), "Continue", dismiss);
    button->onClick().AddListener(dismiss);
}

void UIBoosterPanelItemScript::Highlight() {
    Show(backgroundDimmer, true);
    Show(arrow, true);
}

void UIBoosterPanelItemScript::RemoveHighlight() {
    Show(backgroundDimmer, false);
    Show(arrow, false);
}

void UIBoosterPanelItemScript::SetBackgrounds(bool deactivated, bool selected, bool normal) {
    Show(backgroundDeactivated, deactivated);
    Show(backgroundSelected, selected);
    Show(background, normal);
}

void UIBoosterPanelItemScript::DrawLocked() {
    isInfinityModeOn = false;
    SetBackgrounds(true, false, false);
    Show(lockSymbol, true);
    if (symbol != nullptr) symbol->gameObject()->SetActive(false);
    Show(countLabel, false);
    Show(timer, false);
}

void UIBoosterPanelItemScript::DrawInfinity() {
    isInfinityModeOn = true;
    SetBackgrounds(false, true, false);
    Show(lockSymbol, false);
    if (symbol != nullptr) symbol->gameObject()->SetActive(true);
    Show(countLabel, true);
    if (countNumber != nullptr) countNumber->gameObject()->SetActive(false);
    Show(countPlus, false);
    Show(countCheckmark, false);
    Show(countInfinity, true);
    Show(timer, true);
    if (timerText != nullptr)
        timerText->SetText(
            Helper::GetFormattedTimeRemaining(SecondsRemaining(currentItem), "Finished", false));
}

// The normal look with quantity 0 (the plus); an owned booster's selection
// is drawn over it by RenderSelection.
void UIBoosterPanelItemScript::DrawNormal() {
    isInfinityModeOn = false;
    SetBackgrounds(false, false, true);
    Show(lockSymbol, false);
    if (symbol != nullptr) symbol->gameObject()->SetActive(true);
    Show(countLabel, true);
    if (countNumber != nullptr) countNumber->gameObject()->SetActive(false);
    Show(countPlus, true);
    Show(countCheckmark, false);
    Show(countInfinity, false);
    Show(timer, false);
}

void UIBoosterPanelItemScript::RenderSelection(const UIBoosterPanelItem& item) {
    const bool selected = item.IsSelected && item.IsSelected();
    SetBackgrounds(false, selected, !selected);
    if (countNumber != nullptr) {
        countNumber->gameObject()->SetActive(!selected);
        if (!selected) countNumber->SetText(std::to_string(item.GetQuantity ? item.GetQuantity() : 0));
    }
    Show(countCheckmark, selected);
    Show(countPlus, false);
}

void UIBoosterPanelItemScript::ToggleSelection(const UIBoosterPanelItem& item) {
    if (item.IsSelected && item.IsSelected()) {
        if (item.OnSelectionCancelEvent) item.OnSelectionCancelEvent();
    } else if (item.OnSelectionEvent) {
        item.OnSelectionEvent();
    }
}

void UIBoosterPanelItemScript::Update() {
    if (!isInfinityModeOn) return;
    if (InfinityMode(currentItem)) {
        if (timerText != nullptr)
            timerText->SetText(
                Helper::GetFormattedTimeRemaining(SecondsRemaining(currentItem), "Finished", false));
        return;
    }
    isInfinityModeOn = false;
    const UIBoosterPanelItem item = currentItem;
    Setup(item);
}
