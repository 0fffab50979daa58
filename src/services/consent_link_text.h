#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_handler.h"

// Opens the page of a link tapped in the text on the same object, when the
// link's address is one of the consent settings' pages.
class ConsentLinkText : public engine::Component, public engine::PointerHandler {
  public:
    void OnPointerClick(const engine::PointerEventData& event) override;
};
