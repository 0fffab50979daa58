/*
 * Builds the popup's content sections, from switches, links and the gift wheel to shops and
 * rewards. Sections with a fixed place have their panel switched on or off and are filled only
 * when on. Shop groups, reward sequences, reward bundles and message panels are instead cloned
 * from prefabs, so the clones of an earlier build are destroyed first and new ones are moved into
 * place among the panel's children. Widgets that belong together sit in parallel vectors and are
 * matched by index.
 */
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/canvas_group.h"
#include "events/reward_manager.h"
#include "events/ui_star_race_panel_script.h"
#include "events/ui_treasure_quest_panel_script.h"
#include "progress/progress_manager.h"
#include "screens/ui_gift_wheel_panel_script.h"
#include "screens/ui_gift_wheel_sector_script.h"
#include "ui/ui_booster_panel_script.h"
#include "ui/ui_extensions.h"
#include "ui/ui_generic_button_group_script.h"
#include "ui/ui_message_panel_script.h"
#include "ui/ui_popup_script.h"
#include "ui/ui_reward_item_script.h"
#include "ui/ui_rewards_bundle_panel_script.h"
#include "ui/ui_rewards_sequence_panel_script.h"
#include "ui/ui_shop_item_group_script.h"
#include "ui/ui_symbol_list_script.h"
#include "ui/ui_ticked_progress_bar_panel_script.h"

namespace {

constexpr float kWheelTurn = 22.5f;
constexpr float kLockedAlpha = 0.4f;

// Treats an empty list like a missing one, so that a panel is not opened with nothing in it.
template <class T>
bool HasElements(const std::optional<std::vector<T>>& list) {
    return list.has_value() && !list->empty();
}

// The old listeners go even when the new handler is empty, which leaves a button that does nothing
// instead of one that still runs the previous content's action.
void SetOnlyHandler(engine::Button* button, const std::function<void()>& handler) {
    button->onClick().RemoveAllListeners();
    if (handler) button->onClick().AddListener(handler);
}

// Destroys the panel's children that carry a component of type T.
template <class T>
void DestroyClones(engine::RectTransform* panel) {
    // Clones are recognised by their component among the direct children, so the fixed panels
    // stay. T must therefore not sit on a child that has to survive a rebuild.
    for (engine::Transform* child : panel->transform()->children()) {
        if (child->gameObject()->GetComponent<T>() != nullptr) engine::Object::Destroy(child->gameObject());
    }
}

}  // namespace

void UIPopupScript::BuildButtonGroupAndSwitches(const PopupDetails& details) {
    const bool hasGroup = HasElements(details.genericButtonGroupItems);
    genericButtonPanel->SetActive(hasGroup);
    if (hasGroup) {
        genericButtonPanel->GetComponentInChildren<UIGenericButtonGroupScript>(true)->Setup(
            *details.genericButtonGroupItems);
        // Fit to width turns off both width flags, so the buttons keep their own width; otherwise
        // the column controls the width and stretches them.
        if (auto* column = genericButtonPanel->GetComponent<engine::VerticalLayoutGroup>()) {
            column->SetChildForceExpandWidth(!details.isGenericButtonFitToWidth);
            column->SetChildControlWidth(!details.isGenericButtonFitToWidth);
        }
    }

    // The symbols decide how many switches there are. The text list must be present but may be
    // shorter: with three symbols and one text, the second and third switch show a symbol only.
    const bool hasSwitches = details.genericSwitchTexts.has_value() && HasElements(details.genericSwitchSymbols);
    genericSwitchPanel->SetActive(hasSwitches);
    if (hasSwitches) {
        const std::size_t count = details.genericSwitchSymbols->size();
        const std::vector<std::function<bool()>> getters =
            details.genericSwitchGetFunctions.value_or(std::vector<std::function<bool()>>{});
        const bool hideOff = details.genericSwitchHideOffIndicators;
        for (std::size_t k = 0; k < genericSwitchButtons.size(); ++k) {
            engine::Button* button = genericSwitchButtons[k];
            if (k >= count) {
                button->onClick().RemoveAllListeners();
                button->gameObject()->SetActive(false);
                continue;
            }
            button->gameObject()->SetActive(true);
            const auto& texts = *details.genericSwitchTexts;
            const bool hasText = k < texts.size() && texts[k].has_value();
            genericSwitchTexts[k]->gameObject()->SetActive(hasText);
            if (hasText) genericSwitchTexts[k]->SetText(*texts[k]);
            const auto& sprite = (*details.genericSwitchSymbols)[k];
            genericSwitchSymbols[k]->gameObject()->SetActive(sprite.has_value());
            if (sprite) genericSwitchSymbols[k]->SetSprite(*sprite);
            std::function<void()> toggle;
            if (details.genericSwitchToggleFunctions && k < details.genericSwitchToggleFunctions->size()) {
                toggle = (*details.genericSwitchToggleFunctions)[k];
            }
            const engine::Handle<UIPopupScript> self = engine::HandleOf(this);
            button->onClick().RemoveAllListeners();
            if (toggle) button->onClick().AddListener(toggle);
            // Added after the toggle so that the refresh reads the state the toggle has just
            // changed. The getters are captured by value because this runs on clicks long after
            // the build.
            button->onClick().AddListener([self, getters, hideOff] {
                if (UIPopupScript* shown = self.Get()) shown->UpdateGenericSwitchLayoutStates(getters, hideOff);
            });
        }
        // Run once now, since the listeners draw the states only after a click.
        UpdateGenericSwitchLayoutStates(getters, hideOff);
    }

    const bool hasLinks = details.linkPanelTexts.has_value();
    linkPanel->SetActive(hasLinks);
    if (hasLinks) {
        for (std::size_t k = 0; k < linkPanelButtons.size(); ++k) {
            engine::Button* button = linkPanelButtons[k];
            if (k >= details.linkPanelTexts->size()) {
                button->onClick().RemoveAllListeners();
                button->gameObject()->SetActive(false);
                continue;
            }
            button->gameObject()->SetActive(true);
            linkPanelTexts[k]->SetText((*details.linkPanelTexts)[k]);
            std::function<void()> handler;
            if (details.linkPanelOnClicksEvents && k < details.linkPanelOnClicksEvents->size()) {
                handler = (*details.linkPanelOnClicksEvents)[k];
            }
            SetOnlyHandler(button, handler);
        }
    }
    bubblePassPromoPanel->SetActive(details.showBubblePassPromo);
}

void UIPopupScript::UpdateGenericSwitchLayoutStates(const std::vector<std::function<bool()>>& StateFunctions,
                                                    bool hideOffIndicators) {
    // Only switches with both a getter entry and a button are touched: two getters and four
    // buttons update the first two. An empty function in the list counts as off.
    const std::size_t count = std::min(StateFunctions.size(), genericSwitchButtons.size());
    for (std::size_t k = 0; k < count; ++k) {
        const bool on = StateFunctions[k] && StateFunctions[k]();
        const float grey = on ? 1.0f : 0.5f;
        genericSwitchSymbols[k]->SetColor({grey, grey, grey, 1});
        genericSwitchTexts[k]->SetColor({grey, grey, grey, 1});
        // hideOffIndicators removes just the off symbol; the off button and the grey tint still
        // mark the state.
        genericSwitchOffSymbols[k]->SetActive(!on && !hideOffIndicators);
        genericSwitchOffButtons[k]->SetActive(!on);
    }
}

void UIPopupScript::BuildContentSections(PopupDetails& details) {
    inputPanel->SetActive(details.showInputField);
    BuildGiftWheel(details);
    BuildProgressBar(details);
    tickedProgressBarPanel->SetActive(details.tickedProgressBar != nullptr);
    if (details.tickedProgressBar != nullptr) {
        tickedProgressBarPanel->GetComponentInChildren<UITickedProgressBarPanelScript>(true)->Setup(
            *details.tickedProgressBar);
    }
    // A present but empty booster list still opens the panel, whereas the symbol list needs at
    // least one item.
    boosterPanel->SetActive(details.boosterItems.has_value());
    if (details.boosterItems) boosterPanel->GetComponentInChildren<UIBoosterPanelScript>(true)->Setup(*details.boosterItems);
    const bool hasSymbols = HasElements(details.symbolListItems);
    symbolListPanel->SetActive(hasSymbols);
    if (hasSymbols) symbolListPanel->GetComponentInChildren<UISymbolListScript>(true)->Setup(*details.symbolListItems);
    BuildFixedShopRows(details);
    BuildShopGroups(details);
    BuildClonedPanels(details);
    treasureQuestPanel->SetActive(details.treasureQuestRewardsSequence != nullptr);
    if (details.treasureQuestRewardsSequence != nullptr) {
        treasureQuestPanel->GetComponentInChildren<UITreasureQuestPanelScript>(true)->Setup(
            details.treasureQuestRewardsSequence);
    }
    starRacePanel->SetActive(details.starRaceRewardsSequence != nullptr);
    if (details.starRaceRewardsSequence != nullptr) {
        starRacePanel->GetComponentInChildren<UIStarRacePanelScript>(true)->Setup(details.starRaceRewardsSequence);
    }
}

void UIPopupScript::BuildGiftWheel(const PopupDetails& details) {
    // Cleared on every build, so a locked wheel never spins and one touch never spins twice.
    wheel->RemovePointerDownAction();
    giftWheelPanel->SetActive(details.giftWheelLayout != nullptr);
    if (details.giftWheelLayout == nullptr) return;
    // A lock text is what makes the wheel locked. The sectors are filled either way, so the
    // rewards can be seen dimmed while the lock is shown.
    const bool locked = details.giftWheelLockText.has_value();
    const auto& rewards = details.giftWheelLayout->sectors;
    for (std::size_t i = 0; i < wheel->sectors.size(); ++i) {
        UIGiftWheelSectorScript* sector = wheel->sectors[i];
        sector->gameObject()->SetActive(true);
        sector->rays->SetActive(false);
        sector->symbol->transform()->SetLocalScale({1, 1, 1});
        if (auto* group = sector->gameObject()->GetComponentInChildren<engine::CanvasGroup>(true)) {
            group->SetAlpha(locked ? kLockedAlpha : 1.0f);
        }
        // The wheel has a fixed set of sectors, so one with no reward stays in place and only
        // loses its banner.
        if (i >= rewards.size() || rewards[i] == nullptr) {
            sector->banner->SetActive(false);
            continue;
        }
        sector->symbol->SetSprite(UIRewardItemScript::SpriteOf(*rewards[i]));
        const std::string quantity = UIRewardItemScript::QuantityTextOf(*rewards[i]);
        // A single reward needs no count, so the banner shows for x5 but not for x1.
        sector->banner->SetActive(quantity != "x1");
        sector->multiplier->SetText(quantity);
    }
    wheel->transform()->SetLocalEulerZ(kWheelTurn);
    if (locked) {
        UIExtensions::SetAlpha(wheel->wheelImage, kLockedAlpha);
        wheel->lightsNeutral->SetColor(wheel->wheelImage->color().WithAlpha(kLockedAlpha));
        wheelLock->SetActive(true);
        wheelLockText->SetText(*details.giftWheelLockText);
        wheelRays->SetActive(false);
        pointer->SetActive(false);
        // Returning here leaves the wheel without the touch action that was removed at the top, so
        // only an unlocked wheel reacts.
        return;
    }
    wheelLock->SetActive(false);
    wheelRays->SetActive(true);
    pointer->SetActive(true);
    UIExtensions::SetAlpha(wheel->wheelImage, 1);
    UIExtensions::SetAlpha(wheel->lightsNeutral, 1);
    pointer->transform()->SetLocalEulerZ(0);
    const engine::Handle<UIGiftWheelPanelScript> wheelHandle = engine::HandleOf(wheel);
    const engine::Handle<engine::Button> spin = engine::HandleOf(actionButton);
    // Touching the wheel presses the action button in code, so it runs whatever listener that
    // button has at that moment instead of a second copy of the spin logic. The touch action is
    // removed first, before the click can lead to anything else.
    wheel->SetPointerDownAction([wheelHandle, spin] {
        if (UIGiftWheelPanelScript* shown = wheelHandle.Get()) shown->RemovePointerDownAction();
        if (engine::Button* button = spin.Get()) button->onClick().Invoke();
    });
}

void UIPopupScript::BuildProgressBar(const PopupDetails& details) {
    progressBarPanel->SetActive(details.progressBar != nullptr);
    if (details.progressBar == nullptr) return;
    const UIProgressBarPanel& bar = *details.progressBar;
    pbProgressItemSymbol->SetSprite(bar.progressItemSprite.value_or(""));
    pbRewardItemSymbol->gameObject()->SetActive(bar.rewardItemSprite.has_value());
    if (bar.rewardItemSprite) pbRewardItemSymbol->SetSprite(*bar.rewardItemSprite);
    // The minimum goes only into the meter: with a count of 30, a minimum of 20 and a maximum of
    // 40 the text reads 30 / 40, while the fill is worked out from all three.
    pbProgressText->SetText(std::to_string(bar.progressItemCount) + " / " + std::to_string(bar.progressItemMax));
    UIExtensions::SetMeter(pbProgressMeter,
                           UIExtensions::MeterFill(bar.progressItemCount, bar.progressItemMin, bar.progressItemMax));
}

void UIPopupScript::BuildFixedShopRows(const PopupDetails& details) {
    // Shared by both fixed shops. Each vector needs an entry for every template that gets filled,
    // as they are read by the same index. Rows are hidden first, so spare templates stay hidden,
    // and items beyond the last template are dropped: six items for four templates show the first
    // four.
    const auto fill = [](const std::vector<ShopItem>& items, const std::vector<engine::GameObject*>& templates,
                         const std::vector<engine::Text*>& quantities, const std::vector<engine::Text*>& prices,
                         const std::vector<engine::Text*>& tags, const std::vector<engine::Image*>* symbols) {
        for (engine::GameObject* item : templates) item->SetActive(false);
        for (std::size_t k = 0; k < items.size() && k < templates.size(); ++k) {
            const ShopItem& item = items[k];
            templates[k]->SetActive(true);
            prices[k]->SetText(item.price.value_or(""));
            quantities[k]->SetText(item.quantity.value_or(""));
            if (symbols != nullptr) (*symbols)[k]->SetSprite(item.symbol.value_or(""));
            SetOnlyHandler(templates[k]->GetComponentInChildren<engine::Button>(), item.OnClickEvent);
            tags[k]->transform()->parent()->gameObject()->SetActive(item.tag.has_value());
            if (item.tag) tags[k]->SetText(*item.tag);
        }
    };
    shopPanel->SetActive(details.shopItems.has_value());
    if (details.shopItems) {
        fill(*details.shopItems, shopTemplateItems, shopQuantities, shopPrices, shopTags, &shopSymbols);
        const ProgressManager* progress = ProgressManager::Instance();
        const bool spinUnlocked = progress != nullptr && progress->IsSpinUnlocked();
        for (engine::GameObject* locked : lockedSpinObjects) locked->SetActive(!spinUnlocked);
        // Must follow fill, which may just have shown these rows: while spins are locked, the rows
        // from index 4 on are hidden and at most the first four remain. With no ProgressManager,
        // spins count as locked.
        if (!spinUnlocked) {
            for (std::size_t k = 4; k < shopTemplateItems.size(); ++k) shopTemplateItems[k]->SetActive(false);
        }
    }
    spinShopPanel->SetActive(details.spinShopItems.has_value());
    if (details.spinShopItems) {
        fill(*details.spinShopItems, spinShopTemplateItems, spinShopQuantities, spinShopPrices, spinShopTags, nullptr);
    }
}

void UIPopupScript::BuildShopGroups(const PopupDetails& details) {
    // Done before the early return, so groups of earlier content vanish even when the new content
    // has none.
    DestroyClones<UIShopItemGroupScript>(popupPanel);
    if (!details.shopItemGroups) return;
    std::vector<UIShopItemGroupScript*> groups;
    for (std::size_t k = 0; k < details.shopItemGroups->size(); ++k) {
        engine::GameObject* clone = engine::Templates::Instantiate(shopItemGroupPrefab, popupPanel->transform());
        if (clone == nullptr) return;
        groups.push_back(clone->GetComponent<UIShopItemGroupScript>());
    }
    // previous moves along with the loop, giving the order message, group 0, group 1; placing each
    // group after the message itself would reverse the list.
    const engine::Transform* previous = message->transform();
    for (std::size_t k = 0; k < groups.size(); ++k) {
        groups[k]->Setup((*details.shopItemGroups)[k]);
        UIExtensions::SetAfterSibling(groups[k]->transform(), previous);
        previous = groups[k]->transform();
        // The layout has to be brought up to date before scrolling, because centring the first
        // item depends on sizes and positions that Setup and the move have just changed.
        UIExtensions::ForceUpdateCanvases();
        engine::Transform* container = groups[k]->itemContainer->transform();
        if (container->childCount() > 0) {
            UIExtensions::ScrollToCenter(groups[k]->scrollRect,
                                         container->GetChild(0)->gameObject()->GetComponent<engine::RectTransform>(),
                                         engine::Axis::Horizontal);
        }
    }
}

// Each of the three kinds is replaced on its own, and its old clone goes even if no new one
// follows. All are placed after the small print, so one added later ends up ahead of the earlier
// ones: message panel, then bundle, then sequence.
void UIPopupScript::BuildClonedPanels(const PopupDetails& details) {
    DestroyClones<UIRewardsSequencePanelScript>(popupPanel);
    if (details.rewardsSequence != nullptr) {
        if (engine::GameObject* clone = engine::Templates::Instantiate(rewardsSequencePrefab, popupPanel->transform())) {
            clone->GetComponent<UIRewardsSequencePanelScript>()->Setup(details.rewardsSequence);
            UIExtensions::SetAfterSibling(clone->transform(), messageSmallPrint->transform());
        }
    }
    DestroyClones<UIRewardsBundlePanelScript>(popupPanel);
    if (details.rewardsBundle != nullptr) {
        if (engine::GameObject* clone = engine::Templates::Instantiate(rewardsBundlePrefab, popupPanel->transform())) {
            clone->GetComponent<UIRewardsBundlePanelScript>()->Setup(details.rewardsBundle);
            UIExtensions::SetAfterSibling(clone->transform(), messageSmallPrint->transform());
        }
    }
    DestroyClones<UIMessagePanelScript>(popupPanel);
    if (details.messagePanel != nullptr) {
        if (engine::GameObject* clone = engine::Templates::Instantiate(messagePanelPrefab, popupPanel->transform())) {
            clone->GetComponent<UIMessagePanelScript>()->Setup(details.messagePanel);
            UIExtensions::SetAfterSibling(clone->transform(), messageSmallPrint->transform());
        }
    }
}
