#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"

// A short message that pops up over the screen, rises and fades.
class UIOverlayMessageScript : public engine::Component {
  public:
    engine::Transform* container = nullptr;
    engine::Text* text = nullptr;
    // The plate behind the text; it fades with the text.
    engine::Graphic* background = nullptr;

    // Starts over with the new text when a message is still showing.
    void ShowMessage(const std::string& message);

  protected:
    void LateUpdate() override;

  private:
    // Where the message starts and how far it rises: the middle of the
    // screen, or over an open popup clear of its panel, so that it never
    // hides the popup's text.
    struct Path {
        float start = 0;
        float rise = 0;
    };
    Path PathClearOfPopup() const;
};
