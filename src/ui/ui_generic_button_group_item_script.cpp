/*
 * Fills one row button from its item record: label, symbol, link mark, colours, click handler and
 * notification badge. Colours are looked up by name in the popup singleton, so without a popup the
 * row keeps the look it already has.
 */
#include "ui/ui_generic_button_group_item_script.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "ui/ui_popup_script.h"

namespace {

// Switches the image's whole object off when there is no sprite, so an empty image is not drawn.
void ShowSprite(engine::Image* image, const std::optional<std::string>& sprite) {
    image->gameObject()->SetActive(sprite.has_value());
    if (sprite) image->SetSprite(*sprite);
}

}  // namespace

void UIGenericButtonGroupItemScript::Setup(const UIGenericButtonGroupItem& item) {
    text->SetText(item.text.value_or(""));
    ShowSprite(symbol, item.symbol);
    externalLinkSymbol->SetActive(item.isExternalLink);
    // A coloured label with the Default name still needs the lookup: it takes the Default spec's
    // text colour while the background stays unchanged.
    if (item.colorSpecName != UIColorSpecName::Default || item.isTextColored) {
        const UIPopupScript* popup = UIPopupScript::Instance();
        const UIColorSpec* spec = popup != nullptr ? popup->GetColorSpec(item.colorSpecName) : nullptr;
        if (spec != nullptr && item.colorSpecName != UIColorSpecName::Default) {
            buttonBackground->SetSprite(spec->rectangularButtonSprite);
        }
        if (spec != nullptr && item.isTextColored) {
            text->SetColor(spec->color);
            externalLinkImage->SetColor(spec->color);
        }
    }
    if (auto* button = GetComponent<engine::Button>()) {
        // Clearing first lets Setup run again without stacking handlers; an item without OnClick
        // leaves the button with none.
        button->onClick().RemoveAllListeners();
        if (item.OnClick) button->onClick().AddListener(item.OnClick);
    }
    const bool notified = item.notificationText || item.notificationSymbol1 || item.notificationSymbol2 ||
                          item.notificationSymbol3;
    notificationBubble->SetActive(notified);
    // Without a badge its four parts are left untouched.
    if (!notified) return;
    notificationText->gameObject()->SetActive(item.notificationText.has_value());
    notificationText->SetText(item.notificationText.value_or(""));
    ShowSprite(notificationSymbol1, item.notificationSymbol1);
    ShowSprite(notificationSymbol2, item.notificationSymbol2);
    ShowSprite(notificationSymbol3, item.notificationSymbol3);
}
