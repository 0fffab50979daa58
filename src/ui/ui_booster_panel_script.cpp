#include "ui/ui_booster_panel_script.h"

#include <memory>

#include "board/play_manager.h"
#include "engine/core/templates.h"
#include "ui/popup_details.h"
#include "ui/ui_booster_panel_item_script.h"
#include "ui/ui_extensions.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace {

bool AnyBoosterOffered() {
    if (PlayManager::instance == nullptr) return false;
    for (const BoosterDefiner& booster : PlayManager::instance->pregameBoosterDefinitions)
        if (booster.IsEnabled() && !booster.IsLocked()) return true;
    return false;
}

}  // namespace

void UIBoosterPanelScript::Awake() {
    if (boosterItemSample != nullptr) boosterItemSample->SetActive(false);
}

void UIBoosterPanelScript::Setup(const std::vector<UIBoosterPanelItem>& boosterItems) {
    if (boosterItemSample == nullptr) return;
    boosterItemSample->SetActive(false);
    engine::Transform* parent = boosterItemSample->transform()->parent();
    UIExtensions::DestroyActiveChildren(parent, boosterItemSample);
    for (const UIBoosterPanelItem& item : boosterItems) {
        engine::GameObject* slot = engine::Templates::Instantiate(boosterItemTemplate, parent);
        if (slot == nullptr) return;
        slot->SetActive(true);
        if (auto* script = slot->GetComponent<UIBoosterPanelItemScript>()) script->Setup(item);
    }
    SetupHelpButton();
}

void UIBoosterPanelScript::SetupHelpButton() {
    if (helpButton == nullptr) return;
    helpButton->gameObject()->SetActive(AnyBoosterOffered());
    helpButton->onClick().ReplaceListeners([] {
        UIPopupScript* popup = UIPopupScript::Instance();
        if (popup == nullptr || UIManager::instance == nullptr) return;
        std::shared_ptr<PopupDetails> cameFrom = popup->currentPopupDetails;
        UIManager::instance->ShowPregameBoosterHelpPopup([cameFrom] {
            if (UIPopupScript* again = UIPopupScript::Instance()) again->ShowPopup(cameFrom, 0, 0, 0.4f);
        });
    });
}
