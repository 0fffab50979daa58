/*
 * Declares the row component whose widget pointers are wired from outside and then written by a
 * single Setup call per item.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/ui_generic_button_group_item.h"
#include "ui/ui_sliced_image.h"

// One row button of a button group; its object carries the button.
class UIGenericButtonGroupItemScript : public engine::Component {
  public:
    UISlicedImage* buttonBackground = nullptr;
    engine::Image* symbol = nullptr;
    // Setup uses this, symbol, externalLinkSymbol and notificationBubble for every item, so they
    // must be set before it runs.
    engine::Text* text = nullptr;
    engine::GameObject* externalLinkSymbol = nullptr;
    engine::Image* externalLinkImage = nullptr;
    engine::GameObject* notificationBubble = nullptr;
    engine::Text* notificationText = nullptr;
    engine::Image* notificationSymbol1 = nullptr;
    engine::Image* notificationSymbol2 = nullptr;
    engine::Image* notificationSymbol3 = nullptr;

    // Sprite and colours are written only when the item asks for them.
    void Setup(const UIGenericButtonGroupItem& item);
};
