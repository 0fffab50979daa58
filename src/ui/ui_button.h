#pragma once

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_handler.h"

// The game's press feel for any tappable UI object, and one guard shared by
// every button against double taps: a press less than 500 ms after the last
// accepted press of any button is refused (no scale, no sound, no click).
class UIButton : public engine::Component, public engine::PointerHandler {
  public:
    static constexpr double kClickTimeoutMilliseconds = 500;

    // Added to the object when the component wakes.
    engine::Button* buttonComponent = nullptr;
    engine::CanvasGroup* blockerComponent = nullptr;

    // UTC milliseconds of the last accepted press of any button.
    static inline double lastClickTimestampInMilliseconds = 0;

    bool isDisabled = false;
    bool excludeFromClickTimeouts = false;

    void DisableButton() { isDisabled = true; }
    void SetExcludeFromClickTimeouts() { excludeFromClickTimeouts = true; }

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;

    // Start-of-run state: no press accepted yet.
    static void ResetRunState() { lastClickTimestampInMilliseconds = 0; }

  protected:
    void Awake() override;
};
