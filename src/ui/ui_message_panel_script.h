/*
 * Declares the component that shows a UIMessagePanel, with pointers to the objects it fills.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "ui/ui_message_panel.h"

// The message section: a title, an optional countdown and a message.
class UIMessagePanelScript : public engine::Component {
  public:
    // The pointers down to text must be assigned before Setup or Update runs.
    engine::GameObject* groupTitle = nullptr;
    engine::Text* groupTitleText = nullptr;
    engine::GameObject* groupTimer = nullptr;
    engine::Text* groupTimerText = nullptr;
    engine::Text* text = nullptr;
    // Copied from the panel in Setup; empty means no countdown.
    std::function<int()> GetSecondsRemaining;

    void Setup(const std::shared_ptr<UIMessagePanel>& messagePanel);

  protected:
    void Update() override;
};
